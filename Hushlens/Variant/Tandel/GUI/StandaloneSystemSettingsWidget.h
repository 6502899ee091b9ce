#pragma once
#include <string>

#include <QString>

// The software-update section of the standalone edition's System page: the words it and the update
// notifications show. (The section's page class joins this module with the System page it extends.)

// "2.06.0003" -> "2.6.3": each dot-separated part written as its shortest integer; a version with any part
// that is no integer comes back unchanged.
QString _prettySoftwareUpdateVersion(const QString& version);

// Untranslated labels of the primary action: "Update Now"/"Relaunch Now" on Linux (exact name), else
// "Prepare Update"/"Install".
QString softwareUpdateAvailableActionText(const std::string& system_name);
QString softwareUpdateReadyActionText(const std::string& system_name);
