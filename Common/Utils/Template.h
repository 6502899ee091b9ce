#pragma once
// The settings framework in one inclusion: the settings store base and the singleton construction rule.
#include "Common/Utils/Template/SingletonMetaClass.h"
#include "Common/Utils/Template/TemplateSettingsManager.h"
