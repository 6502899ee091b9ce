#pragma once
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

// Gives a class one instance for the whole run: the first T::instance(args...) constructs it, every later
// call answers that object and ignores its arguments. The key is the exact class: a class derived from one
// under the rule inherits from SingletonMetaClass<Derived> too and names its own instance with
// `using SingletonMetaClass<Derived>::instance;`. A construction that throws stores nothing, so the next
// call starts afresh. Instances are never destroyed (they outlive the QApplication). GUI thread only.
//
//     class HotkeysManager : public QObject, public SingletonMetaClass<HotkeysManager> {
//         friend class SingletonMetaClass<HotkeysManager>;
//         explicit HotkeysManager(int slots);
//     };
template <typename T>
class SingletonMetaClass
{
public:
    template <typename... Args>
    static T& instance(Args&&... args)
    {
        if (_instance == nullptr) {
            // Checked here rather than with is_constructible, so that befriending the rule is enough.
            if constexpr (requires { new T(std::forward<Args>(args)...); }) {
                _instance = new T(std::forward<Args>(args)...);   // left to the end of the process on purpose
            } else {
                throw std::logic_error(std::string("no instance yet of ") + typeid(T).name()
                                       + " and these arguments cannot construct one");
            }
        }
        return *_instance;
    }

    // Tests only: destroys the instance so that the next instance() constructs afresh.
    static void reset_for_testing()
    {
        T* instance = _instance;
        _instance = nullptr;
        delete instance;
    }

protected:
    SingletonMetaClass() = default;
    ~SingletonMetaClass() = default;

private:
    static inline T* _instance = nullptr;
};
