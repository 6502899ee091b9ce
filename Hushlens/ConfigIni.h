#pragma once

// The values of the global configuration file "config.ini", read once by the early preparation.
// Its fields (debug modes, driver priority, analytics and update-feed settings) come with the start-up's reading
// of the file; until then the record is empty and every reader sees the defaults.
struct ConfigIni {
    bool operator==(const ConfigIni&) const = default;
};
