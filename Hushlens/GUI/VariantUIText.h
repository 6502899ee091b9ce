#pragma once
#include <string_view>

#include <QString>

// The translated text of an entry that the product variant adds to the UI strings table at start. Before the
// variant has added it (a window built without the product, as in some tests) the text is empty and one warning
// names the entry, so the window still builds.
QString variantUIText(std::string_view name);
