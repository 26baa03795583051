#include "core/tokenizer.h"

#include <string_view>
#include <vector>

#include "core/text.h"

namespace quarnxml {
namespace {

bool IsTagBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the joined text of the report line by line. A token that lies within
// one line is a view of that line; one that spans lines is put together, as
// the joined text has it, and the table keeps what its record needs of it.
class Tokenizer {
public:
    Tokenizer(Context &ctx, FailureClass failures) : ctx_(ctx), failures_(failures) {
        ctx_.XmlNodes.Clear();
        pathEnds_.push_back(0);
        pathAt_.push_back(-1);
        startAt_.push_back(0);
    }

    // One line of the report, trimmed, in text that outlives the table.
    void FeedLine(std::string_view s) {
        std::size_t pos = 0, begin = 0;  // the token so far starts at `begin` of this line
        while (pos < s.size()) {
            if (!inTag_) {
                const std::size_t lt = s.find('<', pos);
                if (lt == std::string_view::npos) break;
                FlushText(Piece(s, begin, lt));
                begin = lt;
                inTag_ = true;
                quote_ = 0;
                pos = lt + 1;
                continue;
            }
            const std::size_t stop = TagStop(s, pos);
            if (stop == std::string_view::npos) break;
            const char c = s[stop];
            pos = stop + 1;
            if (c == '<') {  // a tag cut short: it stands as a token of its own
                FlushTag(Piece(s, begin, stop), false);
                begin = stop;
                quote_ = 0;
            } else if (c == '>') {
                FlushTag(Piece(s, begin, stop + 1), true);
                begin = stop + 1;
                inTag_ = false;
            } else {
                quote_ = quote_ ? 0 : c;
            }
        }
        // The token goes on in the next line, behind the blank that joins them.
        const std::string_view rest = s.substr(begin);
        if (!spanning_ && !inTag_ && TrimView(rest).empty()) return;  // blanks a text token loses anyway
        joined_.append(rest).append(1, ' ');
        spanning_ = true;
    }

    void Finish() {
        const std::string_view none;
        if (inTag_) FlushTag(Piece(none, 0, 0), false);
        else FlushText(Piece(none, 0, 0));
    }

private:
    enum class Kind { Start, Empty, End, Text };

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

    void Done() {
        joined_.clear();
        spanning_ = false;
    }

    // Where the tag's text next needs a decision: a "<", or inside a quoted
    // value its closing quote, outside one a ">" or an opening quote.
    std::size_t TagStop(std::string_view s, std::size_t pos) const {
        for (; pos < s.size(); ++pos) {
            const char c = s[pos];
            if (c == '<' || (quote_ ? c == quote_ : c == '>' || c == '"' || c == '\'')) return pos;
        }
        return std::string_view::npos;
    }

    void FlushText(std::string_view token) {
        const std::string_view t = TrimView(token);
        if (!t.empty()) Process(Kind::Text, t, true);
        Done();
    }

    void FlushTag(std::string_view token, bool complete) {
        Process(Kind::Start, TrimView(token), complete);
        Done();
    }

    void Process(Kind kind, std::string_view token, bool complete) {
        const int n = next_++;
        if (n == 0) return;  // the declaration
        if (tagDepth_ < 0) Raise(failures_, "wrong structure XML-file (UR)");
        if (kind != Kind::Text) {
            if (token.starts_with("</")) kind = Kind::End;
            else if (!complete)
                Raise(failures_, "Wrong TAGS in Line " + std::to_string(n) + " " + std::string(token));
            else if (token.ends_with("/>")) kind = Kind::Empty;
        }
        switch (kind) {
            case Kind::Start:
            case Kind::Empty: {
                // Without "<" and the closing ">" or "/>".
                std::string_view body = token.substr(1, token.size() - (kind == Kind::Empty ? 3 : 2));
                std::size_t blank = 0;
                while (blank < body.size() && !IsTagBlank(body[blank])) ++blank;
                Push(body.substr(0, blank), n);
                if (blank < body.size()) Store(n, body.substr(blank + 1), {}, StartOfDepth(tagDepth_ - 1));
                if (kind == Kind::Empty) Pop();
                break;
            }
            case Kind::Text:
                Store(n, {}, token, StartOfDepth(tagDepth_));
                break;
            case Kind::End:
                Pop();
                break;
        }
    }

    void Push(std::string_view name, int start) {
        if (tagDepth_ >= kOpenElements)
            Raise(FailureClass::Utility,
                  "wrong structure XML-file: more than " + std::to_string(kOpenElements) + " open elements");
        ++tagDepth_;
        nodePath_.append(name);
        const auto depth = static_cast<std::size_t>(tagDepth_);
        pathEnds_.resize(depth);
        pathEnds_.push_back(nodePath_.size());
        pathAt_.resize(depth);
        pathAt_.push_back(-1);
        startAt_.resize(depth);
        startAt_.push_back(start);
    }

    int StartOfDepth(int depth) const { return startAt_[static_cast<std::size_t>(depth)]; }

    void Pop() {
        --tagDepth_;
        if (tagDepth_ >= 0) nodePath_.resize(pathEnds_[static_cast<std::size_t>(tagDepth_)]);
    }

    void Store(int n, std::string_view attrs, std::string_view text, int parent) {
        if (attrs.empty() && text.empty()) return;
        NodeTable &table = ctx_.XmlNodes;
        if (table.Count() >= NodeTable::kCapacity)
            Raise(FailureClass::Utility,
                  "XML-file too large: more than " + std::to_string(NodeTable::kCapacity) + " nodes");
        if (!stable_) {
            attrs = attrs.empty() ? attrs : table.Keep(attrs);
            text = text.empty() ? text : table.Keep(text);
        }
        int &path = pathAt_[static_cast<std::size_t>(tagDepth_)];
        if (path < 0) path = table.InternPath(nodePath_);
        table.AddRecord(n, path, attrs.empty() ? std::string_view(table[table.Count()].comm) : attrs, text, parent);
    }

    Context &ctx_;
    FailureClass failures_;
    std::string joined_;     // a token that spans lines, as joined so far
    bool spanning_ = false;  // the token so far is in joined_
    bool stable_ = true;
    bool inTag_ = false;
    char quote_ = 0;
    int next_ = 0;                       // number of the next token
    // The open elements: how many, and their names joined, root first.
    static constexpr int kOpenElements = 1000;
    int tagDepth_ = 0;
    std::string nodePath_;
    std::vector<std::size_t> pathEnds_;  // length of nodePath_ at each depth
    std::vector<int> pathAt_;            // path number at each depth, -1 until known
    std::vector<int> startAt_;           // token number of the start tag at each depth (0 at depth 0)
};

}  // namespace

void TokenizeXml(Context &ctx, FailureClass failures) {
    Tokenizer t(ctx, failures);
    // Records may be views of lines the list holds itself.
    ctx.XmlNodes.KeepLinesOf(ctx.InputLines);
    ctx.XmlNodes.Reserve(ctx.InputLines.Count() + 1);
    for (const std::string_view line : ctx.InputLines) {
        std::string_view s = TrimView(line);
        if (platform::HoldsLineBreak(s)) {
            std::string kept;
            for (char c : s)
                if (c != '\r' && c != '\n') kept += c;
            s = ctx.XmlNodes.Keep(kept);
        }
        t.FeedLine(s);
    }
    t.Finish();
    ctx.InputLines.Clear();
    ctx.WorkList4.Clear();
    ctx.WorkList5.Clear();
}

}  // namespace quarnxml
