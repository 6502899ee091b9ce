#pragma once
#include <cstddef>
#include <string>

// Where the client service's socket files "comms1" and "comms2" lie. A socket address holds a path of at most
// CLIENT_ENDPOINT_PATH_MAXIMUM bytes, so a long user folder cannot hold them, and a folder on a vfat, exFAT, FUSE or
// read-only mount refuses socket files: they then go in a private folder of this user below a short path, one folder
// per user folder, so that programs run with other user folders never meet. Games find the files through the
// contract file wherever they lie.
inline constexpr std::size_t CLIENT_ENDPOINT_PATH_MAXIMUM = 107;

struct ClientEndpointFolder
{
    std::string path;    // empty when no folder could be had
    std::string error;   // why not, when `path` is empty
    std::string passed_over;   // each folder passed over and why (too long, not private, refused a socket file)
};

// Whether "<folder>/comms1" and "<folder>/comms2" fit a socket address.
bool client_endpoint_paths_fit(const std::string& folder);

// The user folder when its endpoint paths fit and it takes a socket file; otherwise "<runtime folder>/orvel-<hash of
// the user folder>" when the runtime folder (XDG_RUNTIME_DIR) is this user's with mode 0700; otherwise
// "<short base>/orvel-eye-tracker-<user id>/orvel-<hash>". A folder is taken only where its paths fit and a socket
// file can be made (a probe bound at "comms1" and removed at once); a comms1 already there that cannot be removed is
// a refusal, a live peer's is never touched. Folders it makes are made with mode 0700; one that exists and is foreign
// or open to others is refused, never changed.
ClientEndpointFolder choose_client_endpoint_folder(const std::string& user_folder);
ClientEndpointFolder choose_client_endpoint_folder(const std::string& user_folder, const char* runtime_folder,
                                                   const std::string& short_base);
