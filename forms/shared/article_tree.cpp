/*
 * Turns the lines of one table section into nested article elements: a line is read into its
 * unquoted values, judged to be an article, a sub-article or neither, and written as a start tag
 * or as a whole sub-article element. An article's end tag is added apart from its start tag, so
 * what is written in between lands inside it. The rule set of the table decides which lines count
 * and when the end tag comes; the attribute writing is common to both.
 */
#include "forms/shared/article_tree.h"

#include <string>

#include "core/text.h"
#include "forms/shared/shapes.h"

namespace quarnxml {
namespace {

// A table value without its quotes; a value the line does not have is absent.
struct ArticleValue {
    bool present = false;
    std::string text;
};

ArticleValue ReadValue(std::string_view line, int n) {
    std::string v = GetCsvField(line, n, true);
    // Compared before the quotes come off, so a quoted "none" in the report stays a value. An
    // empty quoted value stays present with empty text, which is what `always` in AddAttribute can
    // still write.
    if (v == "none") return {};
    if (!v.empty() && v.front() == '"') v.erase(0, 1);
    if (!v.empty() && v.back() == '"') v.pop_back();
    return {true, EscapeQuotes(v)};
}

struct ArticleLine {
    // Slot 0 is never filled, so that an index equals the value's number in the line.
    std::array<ArticleValue, 11> v;  // values 1..10

    explicit ArticleLine(std::string_view line) {
        for (int n = 1; n <= 10; ++n) v[static_cast<std::size_t>(n)] = ReadValue(line, n);
        // The code loses its square brackets wherever they stand: "[1.2]" is written as 1.2.
        std::string &code = v[1].text;
        code = RemoveChar(RemoveChar(code, '['), ']');
    }
    const std::string &operator[](int n) const { return v[static_cast<std::size_t>(n)].text; }
};

// " name="value"" for a value that is there and, unless `always`, not empty.
void AddAttribute(std::string &s, std::string_view name, const ArticleValue &v, bool always = false) {
    if (!v.present || (v.text.empty() && !always)) return;
    s += ' ';
    s += name;
    s += "=\"";
    s += v.text;
    s += '"';
}

std::string ArticleText(const ArticleTable &t, int number, const ArticleLine &a) {
    std::string s(t.articleOpen);
    s += Quoted(IntToStr(number));
    AddAttribute(s, "ПризнакСтатьи", a.v[3], t.kindAlways);
    AddAttribute(s, "НомерСтатВОтч", a.v[4]);
    AddAttribute(s, "КодСтатьи", a.v[1]);
    AddAttribute(s, "НаименСтатьи", a.v[2]);
    AddAttribute(s, "НомерПрим", a.v[5]);
    AddAttribute(s, "Данные1", a.v[6]);
    AddAttribute(s, "Данные2", a.v[7]);
    return s + ">";
}

std::string SubArticleText(const ArticleTable &t, int number, const ArticleLine &a) {
    std::string s(t.subOpen);
    s += Quoted(IntToStr(number));
    AddAttribute(s, "НомерПодстатВОтч", a.v[4]);
    AddAttribute(s, "КодПодстатьи", a.v[1]);
    AddAttribute(s, "НаименПодстатьи", a.v[2]);
    AddAttribute(s, "НомерПримПодст", a.v[5]);
    AddAttribute(s, "Данные1Подст", a.v[6]);
    AddAttribute(s, "Данные2Подст", a.v[7]);
    return s + "></подстатьи>";
}

bool OneOf(const std::string &v, std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts)
        if (v == t) return true;
    return false;
}

}  // namespace

void WriteArticleTable(const Context &ctx, const ArticleTable &table, const SectionBody &body, int &subNumber,
                       LineList &out) {
    const bool byNextLine = table.rules == ArticleRules::ClosedByNextLine;
    int article = 0;
    bool open = false;
    // Does nothing when no article is open, so the calls at a new article, after an article's own
    // line and at the table's end never write a second end tag.
    auto close = [&] {
        if (open) out.Add(std::string(table.articleClose));
        open = false;
    };
    for (int k = 1; k <= body.Count(); ++k) {
        const TextView line = BodyLine(ctx, body, k);
        if (!byNextLine && OneOf(QuotedValue(line, 8), {"4", "5", "6", "7"})) continue;
        const ArticleLine a(line);
        const bool isArticle = a[9] == "1" && (!byNextLine || OneOf(a[8], {"1", "2", "3"}));
        const bool isSub = !isArticle && a[9] == "0" && (!byNextLine || a[8] == "3");
        if (isArticle) {
            close();
            ++article;
            // Each article restarts its sub-articles at 1; sub-articles ahead of the first article
            // go on from the caller's count.
            subNumber = 0;
            out.Add(ArticleText(table, article, a));
            open = true;
            if (!byNextLine && OneOf(a[8], {"1", "2"})) close();
        } else if (isSub) {
            ++subNumber;
            out.Add(SubArticleText(table, subNumber, a));
        }
        if (byNextLine && (isArticle || isSub)) {
            const TextView next = BodyLine(ctx, body, k + 1);
            // An article followed by a line with value 9 "0" and value 10 "1" stays open and takes
            // that line in; if the line after that has value 9 "1", the check made at the
            // sub-article closes the article.
            if (ReadValue(next, 9).text != "0" || ReadValue(next, 10).text != "1") close();
        }
    }
    close();
}

}  // namespace quarnxml
