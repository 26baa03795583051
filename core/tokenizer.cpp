#include "core/tokenizer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"

namespace quarnxml {
namespace {

bool IsTagBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEdge(char c) { return static_cast<unsigned char>(c) <= 32; }

constexpr std::string_view kCDataOpen = "<![CDATA[", kCDataClose = "]]>";
constexpr std::string_view kDoctypeOpen = "<!DOCTYPE";

// The texts that open and close the markup passed over.
std::string_view OpeningOf(Markup kind) { return kind == Markup::Instruction ? "<?" : "<!--"; }
std::string_view ClosingOf(Markup kind) { return kind == Markup::Instruction ? "?>" : "-->"; }

// The first byte after the closing text of markup `kind` in `s`, searched
// from `from`; npos when `s` does not hold it.
std::size_t EndOfSkipped(std::string_view s, std::size_t from, Markup kind) {
    const std::size_t at = s.find(ClosingOf(kind), from);
    return at == std::string_view::npos ? at : at + ClosingOf(kind).size();
}

// A short piece of a token for a message.
std::string Shown(std::string_view token) {
    constexpr std::size_t kShown = 60;
    std::string shown(token.substr(0, kShown));
    if (token.size() > kShown) shown += "...";
    return shown;
}

// Reads the joined text of the report line by line. A token that lies within
// one line is a view of that line; one that spans lines, or holds a CDATA
// section or markup passed over, is put together, and the table keeps what
// its record needs of it.
class Tokenizer {
public:
    Tokenizer(Context &ctx, FailureClass failures, std::string_view rootBehind)
        : ctx_(ctx), failures_(failures), rootBehind_(rootBehind) {
        ctx_.XmlNodes.Clear();
        pathEnds_.push_back(0);
        pathAt_.push_back(-1);
        startAt_.push_back(0);
    }

    // One line of the report, in text that outlives the table. Blanks at
    // a line's ends are no part of a text, whose lines are joined by one
    // blank; inside a tag they stay, and the line break is one blank more
    // beside them, as XML reads a line break in a tag.
    void FeedLine(std::string_view line) {
        if (passedOver_) return;
        std::size_t lead = 0, end = line.size();
        if (mode_ != Mode::Tag)
            while (lead < end && IsLineEdge(line[lead])) ++lead;
        while (end > lead && IsLineEdge(line[end - 1])) --end;
        const std::string_view s = line.substr(lead, end - lead);
        std::size_t pos = 0, begin = 0;  // the token so far starts at `begin` of this line
        while (pos < s.size() && !passedOver_) {
            switch (mode_) {
                case Mode::Text: {
                    const std::size_t lt = s.find('<', pos);
                    if (lt == std::string_view::npos) {
                        pos = s.size();
                        break;
                    }
                    const Markup kind = MarkupAt(s.substr(lt));
                    if (kind == Markup::Element || kind == Markup::EndTag) {
                        HoldText(Piece(s, begin, lt));
                        begin = lt;
                        mode_ = Mode::Tag;
                        quote_ = 0;
                        pos = lt + 1;
                    } else if (kind == Markup::Instruction || kind == Markup::Comment) {
                        // Passed over as if it were not there: a text goes on behind it.
                        KeepText(s.substr(begin, lt - begin));
                        skipped_ = kind;
                        mode_ = Mode::Skipped;
                        pos = begin = lt + OpeningOf(kind).size();
                    } else if (kind == Markup::CData) {
                        KeepText(s.substr(begin, lt - begin));
                        mode_ = Mode::CData;
                        pos = begin = lt + kCDataOpen.size();
                    } else if (kind == Markup::Doctype) {
                        HoldText(Piece(s, begin, lt));
                        FlushHeld();
                        if (depth_ > 0 || rootClosed_)
                            Raise(failures_, "wrong structure XML-file: DOCTYPE after the root element's start");
                        mode_ = Mode::Doctype;
                        quote_ = 0;
                        pos = begin = lt + kDoctypeOpen.size();
                    } else {
                        Raise(failures_, "wrong structure XML-file: unknown markup " + Shown(s.substr(lt)));
                    }
                    break;
                }
                case Mode::Tag: {
                    const std::size_t stop = TagStop(s, pos);
                    if (stop == std::string_view::npos) {
                        pos = s.size();
                        break;
                    }
                    const char c = s[stop];
                    pos = stop + 1;
                    if (c == '<') {  // a tag cut short: it stands as a token of its own
                        FlushTag(Piece(s, begin, stop), false);
                        begin = stop;
                        quote_ = 0;
                        pos = stop;
                        mode_ = Mode::Text;
                    } else if (c == '>') {
                        FlushTag(Piece(s, begin, stop + 1), true);
                        begin = stop + 1;
                        mode_ = Mode::Text;
                    } else {
                        quote_ = quote_ ? 0 : c;
                    }
                    break;
                }
                case Mode::Skipped: {
                    const std::size_t end = EndOfSkipped(s, pos, skipped_);
                    if (end == std::string_view::npos) {
                        pos = begin = s.size();
                    } else {
                        pos = begin = end;
                        mode_ = Mode::Text;
                    }
                    break;
                }
                case Mode::CData: {
                    const std::size_t close = s.find(kCDataClose, pos);
                    const std::size_t end = close == std::string_view::npos ? s.size() : close;
                    AppendCanonical(joined_, s.substr(pos, end - pos));
                    spanning_ = true;
                    if (close == std::string_view::npos) {
                        pos = begin = s.size();
                    } else {
                        pos = begin = close + kCDataClose.size();
                        mode_ = Mode::Text;
                    }
                    break;
                }
                case Mode::Doctype: {
                    for (; pos < s.size(); ++pos) {
                        const char c = s[pos];
                        if (quote_) {
                            if (c == quote_) quote_ = 0;
                        } else if (c == '"' || c == '\'') {
                            quote_ = c;
                        } else if (c == '[') {
                            Raise(failures_, "wrong structure XML-file: DOCTYPE with an internal subset");
                        } else if (c == '>') {
                            break;
                        }
                    }
                    if (pos < s.size()) {
                        mode_ = Mode::Text;
                        ++pos;
                    }
                    begin = pos;
                    break;
                }
            }
        }
        if (passedOver_) return;
        // The token goes on in the next line, behind the blank that joins them.
        std::string_view rest = s.substr(begin);
        switch (mode_) {
            case Mode::Text:
                if (!spanning_ && TrimView(rest).empty()) return;  // blanks a text token loses anyway
                break;
            case Mode::Tag: rest = line.substr(lead + begin); break;
            case Mode::CData: break;
            case Mode::Skipped:
            case Mode::Doctype: return;
        }
        joined_.append(rest).append(1, ' ');
        spanning_ = true;
    }

    void Finish() {
        if (passedOver_) return;
        const std::string_view none;
        switch (mode_) {
            case Mode::Tag: {
                const std::string_view token = TrimView(Piece(none, 0, 0));
                if (token.starts_with("</")) Incomplete("the end tag " + Shown(token) + " is cut short");
                FlushTag(token, false);
                break;
            }
            case Mode::Text:
                HoldText(Piece(none, 0, 0));
                FlushHeld();
                break;
            case Mode::Skipped:
                Incomplete(skipped_ == Markup::Instruction ? "a processing instruction is not closed"
                                                           : "a comment is not closed");
            case Mode::CData: Incomplete("a CDATA section is not closed");
            case Mode::Doctype: Incomplete("the DOCTYPE is not closed");
        }
        if (depth_ < 0)
            Raise(FailureClass::Utility, "wrong structure XML-file: " + strayEnd_ + " after the root element");
        if (depth_ > 0)
            Incomplete("the root element " + nodePath_.substr(0, pathEnds_[1]) + " is not closed");
        if (!rootClosed_) Incomplete("no root element");
    }

private:
    enum class Mode { Text, Tag, Skipped, CData, Doctype };

    [[noreturn]] static void Incomplete(const std::string &what) {
        Raise(FailureClass::Utility, "XML-file is incomplete: " + what);
    }

    // The token that ends at `end` of the line; `stable_` tells whether it is
    // a view of the line (or else of joined_, which the next token reuses).
    std::string_view Piece(std::string_view s, std::size_t begin, std::size_t end) {
        if (!spanning_) {
            stable_ = true;
            return s.substr(begin, end - begin);
        }
        joined_.append(s.substr(begin, end - begin));
        stable_ = false;
        return joined_;
    }

    // Text before markup that the text goes on behind.
    void KeepText(std::string_view piece) {
        if (!spanning_ && TrimView(piece).empty()) return;
        joined_.append(piece);
        spanning_ = true;
    }

    void Done() {
        joined_.clear();
        spanning_ = false;
    }

    // Where the tag's text next needs a decision: a "<", or inside a quoted
    // value its closing quote, outside one a ">" or an opening quote.
    std::size_t TagStop(std::string_view s, std::size_t pos) const {
        const char quote = quote_;
        if (quote) {
            for (; pos < s.size(); ++pos)
                if (s[pos] == quote || s[pos] == '<') return pos;
        } else {
            for (; pos < s.size(); ++pos) {
                const char c = s[pos];
                if (c == '<' || c == '>' || c == '"' || c == '\'') return pos;
            }
        }
        return std::string_view::npos;
    }

    // A text up to markup, held until the markup is known: an element of
    // another namespace is passed over as if it were not there, and the
    // text goes on behind it.
    void HoldText(std::string_view token) {
        if (skipDepth_ == 0) {
            heldStable_ = stable_;
            if (!stable_) {
                held_.swap(joined_);
                token = held_;
            }
            heldText_ = token;
        }
        Done();
    }

    void FlushHeld() {
        if (heldText_.empty()) return;
        const std::string_view t = TrimView(heldText_);
        heldText_ = {};
        if (t.empty()) return;
        const int n = next_++;
        if (depth_ < 0) Raise(failures_, "wrong structure XML-file (UR)");
        if (rootClosed_ && depth_ == 0) AfterRoot("the text \"" + Shown(t) + "\"");
        Store(n, {}, t, StartOfDepth(depth_), heldStable_);
    }

    // Behind an element passed over: the text before it goes on.
    void Resume() {
        if (!TrimView(heldText_).empty()) {
            joined_.assign(heldText_);
            spanning_ = true;
        }
        heldText_ = {};
    }

    void FlushTag(std::string_view token, bool complete) {
        token = TrimView(token);
        const bool stable = stable_;
        const bool end = token.starts_with("</"), empty = !end && complete && token.ends_with("/>");
        if (skipDepth_ > 0) {  // inside an element passed over
            if (!end && !empty && complete) ++skipDepth_;
            Done();
            if (end && --skipDepth_ == 0) Resume();
            return;
        }
        if (end || !complete || depth_ < 0) {
            FlushHeld();
            const int n = next_++;
            if (depth_ < 0) Raise(failures_, "wrong structure XML-file (UR)");
            if (!end) Raise(failures_, "Wrong TAGS in Line " + std::to_string(n) + " " + std::string(token));
            if (depth_ == 0) strayEnd_ = Shown(token);
            Pop();
            Done();
            return;
        }
        // Without "<" and the closing ">" or "/>".
        const std::string_view body = token.substr(1, token.size() - (empty ? 3 : 2));
        std::size_t blank = 0;
        while (blank < body.size() && !IsTagBlank(body[blank])) ++blank;
        const std::string_view name = body.substr(0, blank);
        std::size_t first = blank;  // the blanks before the first attribute are none of it, nor blanks alone
        while (first < body.size() && IsTagBlank(body[first])) ++first;
        const std::string_view attrs = body.substr(first);
        if (rootClosed_ && depth_ == 0) {
            FlushHeld();
            ++next_;
            if (!rootBehind_.empty() && LocalName(name) == rootBehind_) {
                passedOver_ = true;
                Done();
                return;
            }
            AfterRoot("<" + std::string(name) + ">");
        }
        const Element e = ReadNames(name, attrs, stable);
        if (!e.ours) {  // of another namespace: passed over with all it holds
            DropBindings();
            Done();
            if (empty) Resume();
            else skipDepth_ = 1;
            return;
        }
        FlushHeld();
        const int n = next_++;
        Push(e.local, n);
        const int records = ctx_.XmlNodes.Count();
        Store(n, e.attrs, {}, StartOfDepth(depth_ - 1), e.stable);
        if (ctx_.XmlNodes.Count() == records) StoreBare(n, StartOfDepth(depth_ - 1));
        if (empty) Pop();
        Done();
    }

    // --- Names by namespace ---

    // A start tag as the report's namespace reads it.
    struct Element {
        std::string_view local;  // its name without its prefix
        std::string_view attrs;  // its attributes but declarations and those of other namespaces
        bool stable;             // `attrs` outlives the table
        bool ours = true;        // of the report's namespace
    };

    static bool IsDeclaration(std::string_view name) {
        return name.starts_with("xmlns") && (name.size() == 5 || name[5] == ':');
    }

    // The namespace a prefix (none: `prefixed` false) is bound to where the
    // tag stands; false for a prefix bound to none.
    bool NamespaceOf(std::string_view prefix, bool prefixed, std::string_view &ns) const {
        if (prefixed && prefix == "xml") return ns = kXmlNamespace, true;
        if (prefixed && prefix.empty()) return false;
        for (auto b = bindings_.rbegin(); b != bindings_.rend(); ++b)
            if (b->prefix == prefix) return ns = b->ns, !(prefixed && b->ns.empty());
        ns = {};
        return !prefixed;
    }

    std::string_view NamespaceOfPrefix(std::string_view name, std::size_t colon) const {
        std::string_view ns;
        const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
        if (!NamespaceOf(prefix, colon != std::string_view::npos, ns))
            Raise(FailureClass::Utility,
                  "wrong structure XML-file: the namespace prefix " + std::string(prefix) + " of " +
                      Shown(name) + " is not declared");
        return ns;
    }

    // The element's names read by namespace, the declarations it carries
    // bound from its depth on; the report's namespace is the root's.
    Element ReadNames(std::string_view name, std::string_view attrs, bool stable) {
        const std::size_t colon = name.find(':');
        Element e{colon == std::string_view::npos ? name : name.substr(colon + 1), attrs, stable};
        const bool root = depth_ == 0;
        // Nearly every tag has no prefix and declares nothing.
        bool other = false;  // it carries a declaration or a prefixed attribute
        const std::size_t bound = bindings_.size();
        if (attrs.find(':') != std::string_view::npos || attrs.find("xmlns") != std::string_view::npos) {
            std::size_t pos = 0;
            std::string_view an, raw;
            while (NextXmlAttribute(attrs, pos, an, raw)) {
                if (IsDeclaration(an)) {
                    std::string ns;
                    const std::string_view v = TrimValue(raw);
                    if (!CanonicalAttributeValue(v, ns)) ns = v;
                    bindings_.push_back({std::string(an.substr(an.size() == 5 ? 5 : 6)), std::move(ns), depth_ + 1});
                }
                other = other || IsDeclaration(an) || an.find(':') != std::string_view::npos;
            }
        }
        const bool declares = bindings_.size() != bound;
        if (colon == std::string_view::npos && !declares && !root) {
            e.ours = defaultOurs_;
        } else {
            const std::string_view ns = NamespaceOfPrefix(name, colon);
            if (root) {
                reportNs_ = ns;
                ctx_.XmlNodes.SetNamespace(reportNs_);
            }
            e.ours = ns == reportNs_;
            if (declares || root) RefreshDefault();
        }
        if (!e.ours || !other) return e;
        // Declarations and attributes of other namespaces left out, those of
        // the report's namespace by their local names.
        rewritten_.clear();
        bool renamed = false;
        std::size_t pos = 0;
        std::string_view an, raw;
        const char *const textEnd = attrs.data() + attrs.size();
        while (NextXmlAttribute(attrs, pos, an, raw)) {
            if (IsDeclaration(an)) continue;
            std::string_view local = an;
            if (const std::size_t c = an.find(':'); c != std::string_view::npos) {
                if (NamespaceOfPrefix(an, c) != reportNs_) continue;
                local = an.substr(c + 1);
                renamed = true;
            }
            // From the name's end to the closing quote, as written.
            const char *const from = an.data() + an.size();
            const char *const valueEnd = raw.data() + raw.size();
            if (!rewritten_.empty()) rewritten_ += ' ';
            rewritten_.append(local).append(from, valueEnd < textEnd ? valueEnd + 1 : valueEnd);
        }
        if (renamed) RefuseNamesGivenTwice(name);
        e.attrs = rewritten_.empty() ? std::string_view() : std::string_view(rewritten_);
        e.stable = false;
        return e;
    }

    // An attribute given by a prefix of the report's namespace is that
    // attribute: given besides under its own name, it is given twice.
    void RefuseNamesGivenTwice(std::string_view element) const {
        std::vector<std::string_view> names;
        std::size_t pos = 0;
        std::string_view an, raw;
        while (NextXmlAttribute(rewritten_, pos, an, raw)) {
            if (std::find(names.begin(), names.end(), an) != names.end())
                Raise(FailureClass::Utility, "wrong structure XML-file: the attribute " + std::string(an) +
                                                 " is given twice in <" + std::string(element) + ">");
            names.push_back(an);
        }
    }

    // The declarations of an element that has ended, or is passed over.
    void DropBindings() {
        if (bindings_.empty() || bindings_.back().depth <= depth_) return;
        while (!bindings_.empty() && bindings_.back().depth > depth_) bindings_.pop_back();
        RefreshDefault();
    }

    // Whether an element without a prefix is of the report's namespace.
    void RefreshDefault() {
        std::string_view ns;
        NamespaceOf({}, false, ns);
        defaultOurs_ = ns == reportNs_;
    }

    static std::string_view LocalName(std::string_view name) {
        const std::size_t colon = name.find(':');
        return colon == std::string_view::npos ? name : name.substr(colon + 1);
    }

    [[noreturn]] static void AfterRoot(const std::string &what) {
        Raise(FailureClass::Utility, "wrong structure XML-file: " + what + " after the root element");
    }

    void Push(std::string_view name, int start) {
        if (depth_ >= kOpenElements)
            Raise(FailureClass::Utility,
                  "wrong structure XML-file: more than " + std::to_string(kOpenElements) + " open elements");
        ++depth_;
        nodePath_.append(name);
        const auto depth = static_cast<std::size_t>(depth_);
        pathEnds_.resize(depth);
        pathEnds_.push_back(nodePath_.size());
        pathAt_.resize(depth);
        pathAt_.push_back(-1);
        startAt_.resize(depth);
        startAt_.push_back(start);
    }

    int StartOfDepth(int depth) const { return startAt_[static_cast<std::size_t>(depth)]; }

    void Pop() {
        --depth_;
        if (depth_ >= 0) nodePath_.resize(pathEnds_[static_cast<std::size_t>(depth_)]);
        if (depth_ == 0) rootClosed_ = true;
        DropBindings();
    }

    // `stable`: the texts outlive the table.
    void Store(int n, std::string_view attrs, std::string_view text, int parent, bool stable) {
        if (attrs.empty() && text.empty()) return;
        NodeTable &table = ctx_.XmlNodes;
        if (table.Count() >= NodeTable::kCapacity)
            Raise(FailureClass::Utility,
                  "XML-file too large: more than " + std::to_string(NodeTable::kCapacity) + " nodes");
        // Values are kept in their canonical spelling: one content, one text.
        if (!attrs.empty() && CanonicalAttributeText(attrs, canonical_)) attrs = table.Keep(canonical_);
        else if (!stable && !attrs.empty()) attrs = table.Keep(attrs);
        if (!text.empty() && CanonicalXmlText(text, canonical_)) text = table.Keep(canonical_);
        else if (!stable && !text.empty()) text = table.Keep(text);
        int &path = pathAt_[static_cast<std::size_t>(depth_)];
        if (path < 0) path = table.InternPath(nodePath_);
        table.AddRecord(n, path, attrs.empty() ? std::string_view(table[table.Count()].comm) : attrs, text, parent);
    }

    // An element without attributes: no record, but its place.
    void StoreBare(int n, int parent) {
        NodeTable &table = ctx_.XmlNodes;
        if (table.BareCount() >= NodeTable::kCapacity)
            Raise(FailureClass::Utility,
                  "XML-file too large: more than " + std::to_string(NodeTable::kCapacity) + " nodes");
        int &path = pathAt_[static_cast<std::size_t>(depth_)];
        if (path < 0) path = table.InternPath(nodePath_);
        table.AddBareElement(n, path, parent);
    }

    Context &ctx_;
    FailureClass failures_;
    std::string_view rootBehind_;
    std::string joined_;     // a token that spans lines, as joined so far
    std::string canonical_;  // a value spelled anew
    std::string rewritten_;  // an attribute text read by namespace
    // The text before the markup being read, and where it is kept.
    std::string_view heldText_;
    std::string held_;
    bool heldStable_ = true;
    // The namespace declarations in force, innermost last, each with the
    // depth of the element that carries it; and the report's namespace.
    struct Binding {
        std::string prefix;  // empty: the default namespace
        std::string ns;
        int depth;
    };
    std::vector<Binding> bindings_;
    std::string reportNs_;
    bool defaultOurs_ = true;  // the default namespace where the tag stands is the report's
    int skipDepth_ = 0;  // the open elements of one passed over, itself included
    bool spanning_ = false;  // the token so far is in joined_
    bool stable_ = true;
    Mode mode_ = Mode::Text;
    Markup skipped_ = Markup::Instruction;  // what Mode::Skipped passes over
    char quote_ = 0;
    int next_ = 1;                       // number of the next token
    bool rootClosed_ = false;            // the root element has ended
    bool passedOver_ = false;            // the rest is the document behind
    std::string strayEnd_;               // an end tag that closed more than was open
    // The open elements: how many, and their names joined, root first.
    static constexpr int kOpenElements = 1000;
    int depth_ = 0;
    std::string nodePath_;
    std::vector<std::size_t> pathEnds_;  // length of nodePath_ at each depth
    std::vector<int> pathAt_;            // path number at each depth, -1 until known
    std::vector<int> startAt_;           // token number of the start tag at each depth (0 at depth 0)
};

}  // namespace

Markup MarkupAt(std::string_view s) {
    if (s.size() < 2) return Markup::Element;
    switch (s[1]) {
        case '/': return Markup::EndTag;
        case '?': return Markup::Instruction;
        case '!':
            if (s.starts_with("<!--")) return Markup::Comment;
            if (s.starts_with(kCDataOpen)) return Markup::CData;
            if (s.starts_with(kDoctypeOpen)) return Markup::Doctype;
            return Markup::Unknown;
        default: return Markup::Element;
    }
}

std::size_t MarkupLength(std::string_view s) {
    const Markup kind = MarkupAt(s);
    if (kind == Markup::Instruction || kind == Markup::Comment) return EndOfSkipped(s, OpeningOf(kind).size(), kind);
    if (kind == Markup::CData) {
        const std::size_t at = s.find(kCDataClose, kCDataOpen.size());
        return at == std::string_view::npos ? at : at + kCDataClose.size();
    }
    char quote = 0;
    int brackets = 0;  // of a DOCTYPE's internal subset
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (kind == Markup::Doctype && (c == '[' || c == ']')) {
            brackets += c == '[' ? 1 : -1;
        } else if (c == '>' && brackets <= 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

std::size_t RootElementAt(std::string_view text) {
    std::size_t pos = 0;
    for (;;) {
        while (pos < text.size() && static_cast<unsigned char>(text[pos]) <= 32) ++pos;
        if (pos >= text.size() || text[pos] != '<') return std::string_view::npos;
        const std::string_view s = text.substr(pos);
        const Markup kind = MarkupAt(s);
        if (kind == Markup::Element) return pos;
        if (kind != Markup::Instruction && kind != Markup::Comment && kind != Markup::Doctype)
            return std::string_view::npos;
        const std::size_t length = MarkupLength(s);
        if (length == std::string_view::npos) return length;
        pos += length;
    }
}

void TokenizeXml(Context &ctx, FailureClass failures, std::string_view rootBehind) {
    Tokenizer t(ctx, failures, rootBehind);
    // Records may be views of lines the list holds itself.
    ctx.XmlNodes.KeepLinesOf(ctx.InputLines);
    ctx.XmlNodes.Reserve(ctx.InputLines.Count() + 1);
    for (const std::string_view line : ctx.InputLines) {
        if (!platform::HoldsLineBreak(line)) {
            t.FeedLine(line);
            continue;
        }
        // A line break inside an entry ends a line as one between entries does.
        std::size_t start = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != '\r' && line[i] != '\n') continue;
            t.FeedLine(line.substr(start, i - start));
            if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n') ++i;
            start = i + 1;
        }
        t.FeedLine(line.substr(start));
    }
    t.Finish();
    ctx.InputLines.Clear();
    ctx.WorkList4.Clear();
    ctx.WorkList5.Clear();
}

}  // namespace quarnxml
