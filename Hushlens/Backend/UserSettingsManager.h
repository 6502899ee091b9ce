#pragma once
#include <string>

#include "Common/Utils/Template/SingletonMetaClass.h"
#include "Common/Utils/Template/TemplateSettingsManager.h"

// The application's settings store, the only way settings are read and written. One instance for the run,
// created by the start-up before the main window; GUI thread only. Its properties come with the settings
// table; until then it holds none.
class UserSettingsManager : public TemplateSettingsManager, public SingletonMetaClass<UserSettingsManager>
{
    Q_OBJECT
    friend class SingletonMetaClass<UserSettingsManager>;

public:
    using SingletonMetaClass<UserSettingsManager>::instance;
    using SingletonMetaClass<UserSettingsManager>::reset_for_testing;

protected:
    // Named and versioned after Info; loads the file at once (a file that cannot be read leaves the defaults).
    explicit UserSettingsManager(std::string file_path);
};
