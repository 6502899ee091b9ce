// The texts the product's windows are meant to show, collected once by key into quoted_ui_texts.tsv: every
// collected key exists, and the table (base and variant) holds exactly the collected text, so an edit of a table
// text cannot drift from what the windows are meant to say.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"

namespace {

struct QuotedText {
    std::string key;      // a name, or NAME[Member] for a map's member
    std::string table;    // "base" or "variant"
    QString text;
    int line = 0;
};

// Undoes the file's C escapes: \n, \t, \" and \\.
QString _unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return QString::fromStdString(out);
}

std::vector<QuotedText> _quoted_texts()
{
    std::ifstream in(ORVEL_QUOTED_UI_TEXTS);
    std::vector<QuotedText> rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) {
            ADD_FAILURE() << "line " << number << " has not three fields";
            continue;
        }
        rows.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                        _unescaped(line.substr(second + 1)), number});
    }
    return rows;
}

// The text a key has in the table as built now; nullopt when the table lacks it.
std::optional<QString> _table_text(const std::string& key)
{
    const std::size_t bracket = key.find('[');
    const std::string name = key.substr(0, bracket);
    if (!UIStrings::contains(name))
        return std::nullopt;
    if (bracket == std::string::npos) {
        if (const QString* text = std::get_if<QString>(&UIStrings::value(name)))
            return *text;
        return std::nullopt;
    }
    const std::string member = key.substr(bracket + 1, key.size() - bracket - 2);
    for (const UIStringMapItem& item : UIStrings::map_items(name)) {
        if (item.member == member)
            return item.text;
    }
    return std::nullopt;
}

class QuotedUITextsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!Info::is_initialized())
            Info::initialize(AppInfo());
    }

    // Leaves the table as the other suites of this program expect it: built, the variant's texts installed.
    static void TearDownTestSuite()
    {
        UIStrings::reset_for_testing();
        UIStrings::ensure_built();
        UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
    }
};

TEST_F(QuotedUITextsTest, TheCollectionIsReadable)
{
    const std::vector<QuotedText> rows = _quoted_texts();
    EXPECT_GT(rows.size(), 500u);
    for (const QuotedText& row : rows)
        EXPECT_TRUE(row.table == "base" || row.table == "variant") << "line " << row.line;
}

TEST_F(QuotedUITextsTest, TheBaseTableHoldsEveryCollectedText)
{
    UIStrings::reset_for_testing();
    UIStrings::ensure_built();
    for (const QuotedText& row : _quoted_texts()) {
        if (row.table != "base")
            continue;
        const std::optional<QString> text = _table_text(row.key);
        ASSERT_TRUE(text.has_value()) << row.key << " (line " << row.line << ") is not in the table";
        EXPECT_EQ(text->toStdString(), row.text.toStdString()) << row.key << " (line " << row.line << ")";
    }
}

TEST_F(QuotedUITextsTest, TheVariantTableHoldsEveryCollectedText)
{
    const NamedTexts variant = variant_ui_strings();
    for (const QuotedText& row : _quoted_texts()) {
        if (row.table != "variant")
            continue;
        const auto found = variant.find(row.key);
        ASSERT_NE(found, variant.end()) << row.key << " (line " << row.line << ") is not in the variant's table";
        EXPECT_EQ(found->second.toStdString(), row.text.toStdString()) << row.key << " (line " << row.line << ")";
    }
}

}   // namespace
