#pragma once
#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

#include <QString>

#include "Common/Utils/ShownText.h"
#include "Hushlens/GUI/APIDefinitions.h"

// Texts the install-scope manager's log lines and outcomes share.
namespace install_scope_names {

inline QString mode_name(NPClientInterfaceMode mode)
{
    const auto name = memberName(mode);
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

inline QString readiness_name(GameInstallScopeReadinessStatus status)
{
    const auto name = memberName(status);
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

// A scope's id holds a folder name (a Steam appid's), and failures name paths: a log line shows their control
// characters as \xhh.
inline QString shown(const QString& text)
{
    return QString::fromStdString(shown_text(text.toStdString()));
}

// The failure's class name as a reader knows it ("std::runtime_error").
inline std::string type_name(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

}   // namespace install_scope_names
