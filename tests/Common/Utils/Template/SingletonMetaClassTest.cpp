#include <stdexcept>
#include <string>

#include <QObject>
#include <gtest/gtest.h>

#include "Common/Utils/Template.h"

namespace {

int g_constructions = 0;

class Counter : public SingletonMetaClass<Counter>
{
    friend class SingletonMetaClass<Counter>;

public:
    int start;

private:
    explicit Counter(int first = 0) : start(first) { ++g_constructions; }
};

class Base : public QObject, public SingletonMetaClass<Base>
{
    friend class SingletonMetaClass<Base>;

protected:
    Base() = default;
};

class Derived : public Base, public SingletonMetaClass<Derived>
{
    friend class SingletonMetaClass<Derived>;

public:
    using SingletonMetaClass<Derived>::instance;

private:
    Derived() = default;
};

class Fragile : public SingletonMetaClass<Fragile>
{
    friend class SingletonMetaClass<Fragile>;

public:
    std::string name;

private:
    explicit Fragile(const std::string& given) : name(given)
    {
        if (given.empty())
            throw std::invalid_argument("empty name");
    }
};

class NeedsArguments : public SingletonMetaClass<NeedsArguments>
{
    friend class SingletonMetaClass<NeedsArguments>;
    explicit NeedsArguments(int) {}
};

// Instances outlive a case: each case starts with none, as the first call of a run does.
class SingletonMetaClassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SingletonMetaClass<Counter>::reset_for_testing();
        SingletonMetaClass<Derived>::reset_for_testing();
        SingletonMetaClass<Base>::reset_for_testing();
        SingletonMetaClass<Fragile>::reset_for_testing();
        SingletonMetaClass<NeedsArguments>::reset_for_testing();
        g_constructions = 0;
    }
};

TEST_F(SingletonMetaClassTest, LaterConstructionsIgnoreTheirArguments)
{
    Counter& first = Counter::instance(7);
    Counter& second = Counter::instance(99);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.start, 7);
    EXPECT_EQ(g_constructions, 1);
}

TEST_F(SingletonMetaClassTest, NoArgumentsAnswersTheFirstInstance)
{
    Counter& first = Counter::instance(7);
    EXPECT_EQ(&Counter::instance(), &first);
    EXPECT_EQ(g_constructions, 1);
}

TEST_F(SingletonMetaClassTest, DerivedQObjectAndItsBaseAreDistinct)
{
    Derived& derived = Derived::instance();
    Base& base = Base::instance();
    EXPECT_NE(static_cast<Base*>(&derived), &base);
    EXPECT_EQ(&Derived::instance(), &derived);
    EXPECT_EQ(&Base::instance(), &base);
    EXPECT_EQ(base.parent(), nullptr);
}

TEST_F(SingletonMetaClassTest, FailedConstructionStoresNothing)
{
    EXPECT_THROW(Fragile::instance(std::string()), std::invalid_argument);
    Fragile& built = Fragile::instance(std::string("workable"));
    EXPECT_EQ(built.name, "workable");
    EXPECT_EQ(&Fragile::instance(std::string("other")), &built);
    EXPECT_EQ(Fragile::instance().name, "workable");
}

TEST_F(SingletonMetaClassTest, NoArgumentsBeforeAnyInstanceIsAnError)
{
    EXPECT_THROW(NeedsArguments::instance(), std::logic_error);
    NeedsArguments& built = NeedsArguments::instance(1);
    EXPECT_EQ(&NeedsArguments::instance(), &built);
}

TEST_F(SingletonMetaClassTest, TestResetLetsTheNextCallConstructAfresh)
{
    Fragile& first = Fragile::instance(std::string("workable"));
    EXPECT_EQ(first.name, "workable");
    Fragile::reset_for_testing();
    EXPECT_EQ(Fragile::instance(std::string("fresh")).name, "fresh");
}

}   // namespace
