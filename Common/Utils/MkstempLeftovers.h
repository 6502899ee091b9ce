#pragma once
#include <filesystem>
#include <string_view>

// Removes from `folder` our own regular files named `prefix`, six characters of [A-Za-z0-9] (what mkstemp and
// mkostemp put for "XXXXXX") and `suffix`: the temporaries of writes killed before their rename, which nothing else
// ever takes away. Only for a writer that no other thread or process can be running beside, with that name form, in
// that folder. Links, other users' files and names only like the form stay; what cannot be removed now is left for
// the next call. Never throws.
void remove_mkstemp_leftovers(
    const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix) noexcept;

// The same for any writer's form: `prefix`, `random_length` characters of `random_alphabet`, then `suffix`.
void remove_leftover_temporaries(const std::filesystem::path& folder, std::string_view prefix,
    std::size_t random_length, std::string_view random_alphabet, std::string_view suffix) noexcept;
