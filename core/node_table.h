// The node table: one record per XML tag with attributes and per piece of
// text, in document order, filled by the tokenizer; beside them, each
// element whose start tag has no attributes, known by its place alone.
//
// A record copies nothing of the report. It is 24 bytes (and 4 for its path
// number beside it): its two texts each as an offset and a length of 32 bits
// into the report's text, which outlives the conversion, and its token and
// parent numbers. No reader needs more of a record than it can rebuild from
// these: the path is the table's, each distinct one stored once and known by
// its number; a text the table had to put together or was given to write is
// kept in one store and known by its number (the top bit of the offset says
// which); the two free columns, which only a few readers write, stand apart.
// Texts the table keeps stay until it is cleared, so a text read before a
// write still reads what it read.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/line_list.h"
#include "platform/text_index.h"
#include "platform/text_store.h"
#include "platform/text_view.h"

namespace quarnxml {

using platform::Joined;
using platform::TextView;

// Puts record lists that each are in table order, one after another in
// `records` from `starts` on (the first at 0), into one list in table order,
// in time linear in the records for each doubling of the lists.
void MergeRecordLists(std::vector<int> &records, std::vector<std::size_t> starts);

// A text of a node record: a view of the report or of the table's texts.
using NodeText = TextView;

// A node record as it is read: views of the table's texts.
struct tmas {
    TextView comm1;        // free column (sort keys, grouping)
    TextView comm2;        // free column
    std::int32_t num = 0;  // token number; 0 is the declaration, 1 the root tag
    TextView tagb;         // element path: open element names joined, root first
    TextView comm;         // attribute text (a text record inherits the one before)
    TextView uzel;         // text content, trimmed
    // Token number of the start tag of the element around this one (for a
    // text, of the element that holds it); 0 for the root. The element need
    // not have a record of its own.
    std::int32_t parent = 0;
};

// An element where it stands: the record of its start tag, or none for an
// element without attributes (its attribute text is then empty). Texts
// inside it are not elements.
struct ElementAt {
    int record = 0;          // 0: the element has no record
    std::int32_t num = 0;    // token number of its start tag; 0: no element
    std::int32_t parent = 0;  // token number of the start tag around it; 0 for the root
    TextView tagb;
    TextView comm;

    explicit operator bool() const { return num != 0; }
    // Whether its start tag carries anything besides blanks.
    bool HasAttributes() const { return comm.find_first_not_of(" \t") != std::string_view::npos; }
};

class NodeTable;

// The elements of some paths in document order, taken one by one as they
// are read, none of them kept; valid while the table does not change.
class ElementWalk {
public:
    // The next element into `e`; false past the last.
    bool Next(ElementAt &e);

private:
    friend class NodeTable;
    struct Cursor {
        const std::vector<int> *records;  // of the path, in table order (texts too)
        const std::vector<int> *bare;     // its elements without records, by their place in the list
        std::size_t r = 0, b = 0;
        int path;
    };
    const NodeTable *table_ = nullptr;
    std::vector<Cursor> cursors_;
};

// One text field of a record handed out for writing: it reads as the
// field's text, and a text assigned to it is kept by the table.
class NodeField {
public:
    enum class Which : std::uint8_t { Comm1, Comm2, Tagb, Comm, Uzel };

    NodeField(NodeTable &table, int record, Which which) : table_(&table), record_(record), which_(which) {}
    NodeField(const NodeField &) = default;
    // Assigning writes the text (of another field too), it does not rebind.
    NodeField &operator=(const NodeField &other) { return *this = other.View(); }
    NodeField &operator=(std::string_view text);
    NodeField &operator+=(std::string_view text) { return append(text); }
    NodeField &append(std::string_view text);
    void clear() { *this = std::string_view(); }

    TextView View() const;
    operator TextView() const { return View(); }
    std::string str() const { return View().str(); }
    std::size_t size() const { return View().size(); }
    bool empty() const { return View().empty(); }

private:
    NodeTable *table_;
    int record_;
    Which which_;
};

inline std::string operator+(const std::string &a, const NodeField &b) { return a + b.View(); }
inline std::string operator+(std::string &&a, const NodeField &b) { return std::move(a) + b.View(); }
inline std::string operator+(const NodeField &a, const std::string &b) { return a.View() + b; }
inline std::string operator+(const char *a, const NodeField &b) { return a + b.View(); }
inline std::string operator+(const NodeField &a, const char *b) { return a.View() + b; }

// A record handed out for writing.
struct NodeRecord {
    NodeField comm1;
    NodeField comm2;
    std::int32_t &num;
    NodeField tagb;
    NodeField comm;
    NodeField uzel;
};

class NodeTable {
public:
    static constexpr int kCapacity = 1'000'000;

    int Count() const { return static_cast<int>(records_.size()); }
    // Record i (1-based); an empty record outside 1..Count(). Its texts stay
    // valid as long as the table (until it is cleared).
    tmas operator[](int i) const;
    // Record i for writing. A path rewritten through it is seen by the path
    // look-ups below from their next call on.
    NodeRecord Mutable(int i);
    // Appends a record, keeping copies of its texts; past kCapacity a
    // failure naming the table.
    void Add(const tmas &record);
    void Clear();
    // Room for `records` records, so that a table filled to a known size is
    // not moved while it grows.
    void Reserve(int records);

    // The tokenizer's way in: a record of path number `path` whose attribute
    // text and text are views of text that outlives the table (see Keep).
    void AddRecord(std::int32_t num, int path, std::string_view comm, std::string_view uzel,
                   std::int32_t parent = 0);
    // The number of path `path`, storing it when it is new.
    int InternPath(std::string_view path);
    // A copy of `text` that lives as long as the table.
    std::string_view Keep(std::string_view text) { return store_.Keep(text); }
    // Keeps the lines `lines` holds itself alive as long as the table, for
    // records that are views of them; their text, from the first line to the
    // end of the last, is the report's text the records' offsets count in.
    void KeepLinesOf(const platform::LineList &lines);

    // Look-ups by element path. They answer from an index of the records of
    // each distinct path, built on the first look-up and kept up to date with
    // Add and Mutable, so a converter may ask as often as it likes without
    // scanning the table. Results are record numbers in table order.

    // The records whose tagb equals `path`.
    std::vector<int> RecordsWithPath(std::string_view path) const;
    // The records whose tagb begins with `prefix`.
    std::vector<int> RecordsWithPathPrefix(std::string_view prefix) const;
    // The first record whose tagb contains `word` (and `other`, when given);
    // 0 when there is none.
    int FirstRecordWithPathContaining(std::string_view word, std::string_view other = {}) const;

    // The report's namespace: the one the root element's name is in, as
    // the tokenizer read it (empty for none). Its declarations are no
    // attributes of any record.
    const std::string &Namespace() const { return namespace_; }
    void SetNamespace(std::string_view ns) { namespace_ = ns; }

    // The tokenizer's way in for an element whose start tag has no
    // attributes, of path number `path`; past kCapacity such elements a
    // failure naming the table.
    void AddBareElement(std::int32_t num, int path, std::int32_t parent);
    int BareCount() const { return static_cast<int>(bare_.size()); }

    // Look-ups of elements, in document order: every element of the path
    // (or of every path that begins with `prefix`), those without a record
    // too; the first element whose path contains `word` (none: a false one).
    std::vector<ElementAt> ElementsWithPath(std::string_view path) const;
    std::vector<ElementAt> ElementsWithPathPrefix(std::string_view prefix) const;
    ElementAt FirstElementWithPathContaining(std::string_view word) const;
    // The document's root element: its first start tag, with or without
    // attributes (a false one for an empty table).
    ElementAt RootElement() const;
    // The texts directly inside element `e`, in document order, joined by
    // one blank: the text of a child element is the child's, not its own.
    std::string OwnText(const ElementAt &e) const;
    // The elements of the path, or of every path that begins with `prefix`,
    // walked without collecting them.
    ElementWalk WalkElementsWithPath(std::string_view path) const;
    ElementWalk WalkElementsWithPathPrefix(std::string_view prefix) const;
    // The element whose start tag is token `num`; a false one when none is.
    ElementAt ElementOfToken(std::int32_t num) const;
    // Whether record i is an element that holds an element or a text.
    bool HoldsAny(int i) const;

    // Paths by number: the number of a path (-1 when no element has had it),
    // the path of a number, the number of record i's path, the records of a
    // path number (valid until the table changes). Numbers stay the same for
    // the life of the table.
    int PathNumber(std::string_view path) const;
    TextView PathText(int number) const;
    int PathOf(int record) const;
    const std::vector<int> &RecordsWithPathNumber(int number) const;

private:
    friend class NodeField;
    friend class ElementWalk;

    struct PathGroup {
        std::vector<int> records;  // may hold records that moved away while `stale`
        bool stale = false;
    };

    // A text of a record: an offset into the report's text, or with kKept
    // the number of a text in kept_.
    static constexpr std::uint32_t kKept = 0x8000'0000u;
    struct TextRef {
        std::uint32_t at = 0, size = 0;
    };
    struct Record {
        TextRef comm, uzel;
        std::int32_t num = 0;
        std::int32_t parent = 0;
    };
    static_assert(sizeof(Record) == 24);
    struct FreeColumns {
        TextView comm1, comm2;
    };

    TextRef RefOf(std::string_view text);
    TextView TextOf(TextRef ref) const;
    TextView Field(int i, NodeField::Which which) const;
    void SetField(int i, NodeField::Which which, std::string_view text);
    void SyncIndex() const;
    int InternPathNow(std::string_view path) const;
    const std::vector<int> &Members(int group) const;
    const std::vector<int> &BareMembers(int group) const;
    void AddCursor(ElementWalk &walk, int group) const;
    static std::vector<ElementAt> Collected(ElementWalk walk);

    std::vector<Record> records_;
    std::string namespace_;
    // The elements without a record, in document order, and their index by
    // path number (built on the first look-up; their paths never change).
    struct Bare {
        std::int32_t num, path, parent;
    };
    std::vector<Bare> bare_;
    mutable std::vector<std::vector<int>> bareGroups_;
    mutable bool bareIndexed_ = false;
    std::vector<std::int32_t> pathOf_;  // per record: the number of its path
    // The report's text, as an address and a length (at most 2^31 bytes; a
    // longer one has every text kept).
    std::uintptr_t source_ = 0;
    std::size_t sourceSize_ = 0;
    // The texts not in the report's text, by number, and the free columns of
    // each record once one is written.
    std::vector<TextView> kept_;
    std::vector<FreeColumns> free_;
    // Everything the records refer to besides the report's lines; copies of
    // the table share it.
    mutable platform::TextStore store_;
    // The distinct paths: their texts (views of store_) and numbers.
    mutable std::vector<TextView> paths_;
    mutable platform::TextIndex pathNumbers_;
    mutable std::map<std::string_view, int> sortedPaths_;  // for prefix look-ups
    // The index; all of it derived from pathOf_.
    mutable bool indexed_ = false;
    mutable std::vector<PathGroup> groups_;  // by path number
    // Records whose path was written since the index last looked at them,
    // with the path the index has them under.
    mutable std::vector<std::pair<int, int>> touched_;
};

}  // namespace quarnxml
