#pragma once
#include "Hushlens/NamedValues.h"

// The variant's identity values, by the entry names of Info; Info::initialize takes the names it declares.
const NamedValues& AppInfo();
