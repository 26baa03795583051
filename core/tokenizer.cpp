#include "core/tokenizer.h"

#include <string_view>
#include <vector>

#include "core/text.h"

namespace quarnxml {
namespace {

bool IsTagBlank(char c) { return c == ' ' || c == '\t'; }

class Tokenizer {
public:
    Tokenizer(Context &ctx, FailureClass failures) : ctx_(ctx), failures_(failures) {
        ctx_.XmlNodes.Clear();
        ctx_.TagDepth = 0;
        ctx_.NodePath.clear();
        pathEnds_.push_back(0);
    }

    // One more piece of the joined text.
    void Feed(std::string_view s) {
        std::size_t pos = 0;
        while (pos < s.size()) {
            if (!inTag_) {
                const std::size_t lt = s.find('<', pos);
                token_.append(s.substr(pos, lt == std::string_view::npos ? std::string_view::npos : lt - pos));
                if (lt == std::string_view::npos) return;
                FlushText();
                token_.assign(1, '<');
                inTag_ = true;
                quote_ = 0;
                pos = lt + 1;
                continue;
            }
            const std::size_t stop = TagStop(s, pos);
            if (stop == std::string_view::npos) {
                token_.append(s.substr(pos));
                return;
            }
            token_.append(s.substr(pos, stop - pos));
            const char c = s[stop];
            pos = stop + 1;
            if (c == '<') {  // a tag cut short: it stands as a token of its own
                FlushTag(false);
                token_.assign(1, '<');
                quote_ = 0;
            } else if (c == '>') {
                token_ += c;
                FlushTag(true);
                inTag_ = false;
            } else {
                token_ += c;
                quote_ = quote_ ? 0 : c;
            }
        }
    }

    void Finish() {
        if (inTag_) FlushTag(false);
        else FlushText();
        ctx_.NodeAttrs.clear();
        ctx_.NodeText.clear();
    }

private:
    enum class Kind { Start, Empty, End, Text };

    // Where the tag's text next needs a decision: a "<", or inside a quoted
    // value its closing quote, outside one a ">" or an opening quote.
    std::size_t TagStop(std::string_view s, std::size_t pos) const {
        for (; pos < s.size(); ++pos) {
            const char c = s[pos];
            if (c == '<' || (quote_ ? c == quote_ : c == '>' || c == '"' || c == '\'')) return pos;
        }
        return std::string_view::npos;
    }

    void FlushText() {
        const std::string_view t = TrimView(token_);
        if (!t.empty()) Process(Kind::Text, t, true);
        token_.clear();
    }

    void FlushTag(bool complete) {
        Process(Kind::Start, TrimView(token_), complete);
        token_.clear();
    }

    void Process(Kind kind, std::string_view token, bool complete) {
        const int n = next_++;
        if (n == 0) return;  // the declaration
        if (ctx_.TagDepth < 0) Raise(failures_, "wrong structure XML-file (UR)");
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
                Push(body.substr(0, blank));
                if (blank < body.size()) Store(n, body.substr(blank + 1), {});
                if (kind == Kind::Empty) Pop();
                break;
            }
            case Kind::Text:
                Store(n, {}, token);
                break;
            case Kind::End:
                Pop();
                break;
        }
    }

    void Push(std::string_view name) {
        if (ctx_.TagDepth >= ctx_.TagStack.Capacity())
            Raise(failures_, "wrong structure XML-file: more than " + std::to_string(ctx_.TagStack.Capacity()) +
                                 " open elements");
        ++ctx_.TagDepth;
        ctx_.TagStack.Set(ctx_.TagDepth, std::string(name));
        ctx_.NodePath.append(name);
        pathEnds_.resize(static_cast<std::size_t>(ctx_.TagDepth));
        pathEnds_.push_back(ctx_.NodePath.size());
    }

    void Pop() {
        --ctx_.TagDepth;
        if (ctx_.TagDepth >= 0) ctx_.NodePath.resize(pathEnds_[static_cast<std::size_t>(ctx_.TagDepth)]);
    }

    void Store(int n, std::string_view attrs, std::string_view text) {
        if (attrs.empty() && text.empty()) return;
        NodeTable &table = ctx_.XmlNodes;
        if (table.Count() >= NodeTable::kCapacity)
            Raise(failures_, "XML-file too large: more than " + std::to_string(NodeTable::kCapacity) + " nodes");
        tmas r;
        r.num = n;
        r.tagb = ctx_.NodePath;
        r.comm = attrs.empty() ? table[table.Count()].comm : std::string(attrs);
        r.uzel = std::string(text);
        table.Add(std::move(r));
    }

    Context &ctx_;
    FailureClass failures_;
    std::string token_;
    bool inTag_ = false;
    char quote_ = 0;
    int next_ = 0;                       // number of the next token
    std::vector<std::size_t> pathEnds_;  // length of NodePath at each depth
};

}  // namespace

void TokenizeXml(Context &ctx, FailureClass failures) {
    Tokenizer t(ctx, failures);
    for (const std::string &line : ctx.InputLines) {
        std::string_view s = TrimView(line);
        if (s.find('\r') == std::string_view::npos && s.find('\n') == std::string_view::npos) {
            t.Feed(s);
        } else {
            std::string kept;
            for (char c : s)
                if (c != '\r' && c != '\n') kept += c;
            t.Feed(kept);
        }
        t.Feed(" ");
    }
    t.Finish();
    ctx.InputLines.Clear();
    ctx.WorkList4.Clear();
    ctx.WorkList5.Clear();
}

}  // namespace quarnxml
