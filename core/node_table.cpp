/*
 * Holds an XML document as numbered records (elements and texts), with attribute-less elements in
 * a separate, smaller list, and answers queries by path. Paths are interned to numbers, and texts
 * are kept as offsets into the source or as entries of kept_. The first query that needs it builds
 * an index of records by path; later writes to a path are queued in touched_, applied by SyncIndex
 * and tidied by Members when a group is read. Walks merge both lists back into token order, so
 * records and bare elements must be added in that order.
 */
#include "core/node_table.h"

#include <algorithm>

#include "core/errors.h"

namespace quarnxml {

// Each list must be ascending on entry. Every pass merges neighbouring pairs, so the number of
// lists about halves each time. With starts 0, 2, 5 and nine records the bounds are 0, 2, 5, 9;
// the first pass leaves 0, 5, 9 and the second 0, 9.
void MergeRecordLists(std::vector<int> &records, std::vector<std::size_t> starts) {
    // Bounds of the lists: list k runs from starts[k] to starts[k + 1].
    starts.push_back(records.size());
    const auto at = [&](std::size_t k) { return records.begin() + static_cast<std::ptrdiff_t>(starts[k]); };
    while (starts.size() > 2) {
        std::vector<std::size_t> merged;
        std::size_t k = 0;
        for (; k + 2 < starts.size(); k += 2) {
            std::inplace_merge(at(k), at(k + 1), at(k + 2));
            merged.push_back(starts[k]);
        }
        // An odd list at the end has no partner and goes to the next pass unchanged.
        if (k + 1 < starts.size()) merged.push_back(starts[k]);
        merged.push_back(records.size());
        starts = std::move(merged);
    }
}

// A field holds no text of its own: the write goes to the table, which also keeps the path index
// up to date.
NodeField &NodeField::operator=(std::string_view text) {
    table_->SetField(record_, which_, text);
    return *this;
}

NodeField &NodeField::append(std::string_view text) {
    return *this = std::string_view(platform::Joined(View(), text));
}

TextView NodeField::View() const { return table_->Field(record_, which_); }

// Copies no characters, so a text outside the source must already be stored where it outlives the
// table's use of it. The result is either an offset and length in the source, or an index into
// kept_ marked with the kKept bit.
NodeTable::TextRef NodeTable::RefOf(std::string_view text) {
    if (text.empty()) return {};
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    // Compared by subtraction so that no sum can overflow. In a source of 50 bytes, a text of 10
    // bytes at offset 40 fits exactly; one of 11 bytes there goes to kept_ instead.
    if (at >= source_ && at - source_ <= sourceSize_ && text.size() <= sourceSize_ - (at - source_))
        return {static_cast<std::uint32_t>(at - source_), static_cast<std::uint32_t>(text.size())};
    if (kept_.size() >= kKept) throw ECapacityError("XmlNodes: the node table keeps at most 2^31 texts");
    kept_.emplace_back(text);
    return {kKept | static_cast<std::uint32_t>(kept_.size() - 1), 0};
}

TextView NodeTable::TextOf(TextRef ref) const {
    // The flag is tested before the size, because a kept reference carries size 0 and would
    // otherwise read as empty.
    if (ref.at & kKept) return kept_[ref.at & ~kKept];
    if (!ref.size) return {};
    return TextView(std::string_view(reinterpret_cast<const char *>(source_ + ref.at), ref.size));
}

// Records are numbered from 1, and a number outside the table gives an empty record, where Mutable
// throws.
tmas NodeTable::operator[](int i) const {
    if (i < 1 || i > Count()) return {};
    const auto k = static_cast<std::size_t>(i - 1);
    const Record &r = records_[k];
    tmas t;
    t.num = r.num;
    t.parent = r.parent;
    t.tagb = paths_[static_cast<std::size_t>(pathOf_[k])];
    t.comm = TextOf(r.comm);
    t.uzel = TextOf(r.uzel);
    // The two free columns exist only once one of them has been written; until then both are empty
    // for the whole table.
    if (!free_.empty()) {
        t.comm1 = free_[k].comm1;
        t.comm2 = free_[k].comm2;
    }
    return t;
}

// The text columns are handed out as NodeFields rather than plain references, since a write must
// intern a path or store a text through SetField.
NodeRecord NodeTable::Mutable(int i) {
    if (i < 1 || i > Count())
        throw platform::EListError("XmlNodes: no record " + std::to_string(i));
    using W = NodeField::Which;
    return {{*this, i, W::Comm1}, {*this, i, W::Comm2}, records_[static_cast<std::size_t>(i - 1)].num,
            {*this, i, W::Tagb},  {*this, i, W::Comm},  {*this, i, W::Uzel}};
}

TextView NodeTable::Field(int i, NodeField::Which which) const {
    if (i < 1 || i > Count()) return {};
    const auto k = static_cast<std::size_t>(i - 1);
    switch (which) {
        case NodeField::Which::Comm1: return free_.empty() ? TextView() : free_[k].comm1;
        case NodeField::Which::Comm2: return free_.empty() ? TextView() : free_[k].comm2;
        case NodeField::Which::Tagb: return paths_[static_cast<std::size_t>(pathOf_[k])];
        case NodeField::Which::Comm: return TextOf(records_[k].comm);
        case NodeField::Which::Uzel: return TextOf(records_[k].uzel);
    }
    return {};
}

// Does no range check of its own: `i` must be from 1 to Count(). Mutable checks it before handing
// out fields, and Add passes the record it has just added.
void NodeTable::SetField(int i, NodeField::Which which, std::string_view text) {
    const auto k = static_cast<std::size_t>(i - 1);
    Record &r = records_[k];
    switch (which) {
        case NodeField::Which::Comm1:
        case NodeField::Which::Comm2: {
            // Sized to the records there are now; AddRecord then grows it by one per record, so
            // that index k stays valid in both.
            if (free_.empty()) free_.resize(records_.size());
            (which == NodeField::Which::Comm1 ? free_[k].comm1 : free_[k].comm2) = store_.Keep(text);
            return;
        }
        case NodeField::Which::Tagb: {
            const int old = pathOf_[k];
            pathOf_[k] = InternPathNow(text);
            // The old group is remembered because the index still lists the record there. Before
            // the index is built nothing need be queued, as building reads pathOf_ directly.
            if (indexed_ && pathOf_[k] != old) touched_.push_back({i, old});
            return;
        }
        // Stored first and referenced after, as RefOf keeps only a view of what it is given.
        case NodeField::Which::Comm: r.comm = RefOf(store_.Keep(text)); return;
        case NodeField::Which::Uzel: r.uzel = RefOf(store_.Keep(text)); return;
    }
}

// Lets texts lying between the start of the first line and the end of the last be held as offsets,
// without an entry in kept_. It takes effect only on a table with no records; otherwise the old
// range stays, and texts outside it go to kept_.
void NodeTable::KeepLinesOf(const platform::LineList &lines) {
    store_.Share(lines.Store());
    // Records already added count their offsets in the text they have.
    if (!records_.empty() || lines.Empty()) return;
    const TextView first = lines[0], last = lines[lines.Count() - 1];
    if (!first.data() || !last.data()) return;
    const auto from = reinterpret_cast<std::uintptr_t>(first.data());
    const auto to = reinterpret_cast<std::uintptr_t>(last.data()) + last.size();
    // A range below kKept guarantees that no offset into it has the kKept bit set.
    if (to < from || to - from >= kKept) return;
    source_ = from;
    sourceSize_ = to - from;
}

// Only a hint: a negative count becomes 0 and one above kCapacity is cut to it. The limit itself
// is enforced when a record is added.
void NodeTable::Reserve(int records) {
    const auto n = static_cast<std::size_t>(std::clamp(records, 0, kCapacity));
    records_.reserve(n);
    pathOf_.reserve(n);
}

// A path's number is its position in paths_, and stays the same until Clear. The lookup tables are
// given the stored text, not the caller's, which may be gone after the call.
int NodeTable::InternPathNow(std::string_view path) const {
    const int known = pathNumbers_.Find(path);
    if (known >= 0) return known;
    const int n = static_cast<int>(paths_.size());
    const std::string_view kept = store_.Keep(path);
    paths_.emplace_back(kept);
    pathNumbers_.Insert(kept, n);
    sortedPaths_.emplace(kept, n);
    // Once the index exists it needs a group for each path number, or AddRecord would index past
    // the end of groups_.
    if (indexed_) groups_.emplace_back();
    return n;
}

int NodeTable::InternPath(std::string_view path) { return InternPathNow(path); }

// `path` must be a number from InternPath. Unlike Add, this does not store `comm` and `uzel`, so
// the caller must see that their characters last.
void NodeTable::AddRecord(std::int32_t num, int path, std::string_view comm, std::string_view uzel,
                          std::int32_t parent) {
    if (Count() >= kCapacity)
        throw ECapacityError("XmlNodes: the node table holds at most 1000000 records");
    Record r;
    r.num = num;
    r.parent = parent;
    // A text record's attribute text is the record's before it: its
    // reference, so that a kept one is not kept twice.
    const TextRef before = records_.empty() ? TextRef() : records_.back().comm;
    const TextView was = TextOf(before);
    r.comm = !comm.empty() && was.data() == comm.data() && was.size() == comm.size() ? before : RefOf(comm);
    r.uzel = RefOf(uzel);
    records_.push_back(r);
    pathOf_.push_back(path);
    if (!free_.empty()) free_.emplace_back();
    // Count() is now the new record's own number, the highest so far, so a group in order stays in
    // order.
    if (indexed_) groups_[static_cast<std::size_t>(path)].records.push_back(Count());
}

void NodeTable::Add(const tmas &record) {
    // Checked here as well as in AddRecord, so that a refused record leaves no path interned and
    // no text stored.
    if (Count() >= kCapacity)
        throw ECapacityError("XmlNodes: the node table holds at most 1000000 records");
    AddRecord(record.num, InternPathNow(record.tagb), store_.Keep(record.comm), store_.Keep(record.uzel),
              record.parent);
    // Written only when not empty, which spares the table the free columns if no record uses them.
    if (!record.comm1.empty()) SetField(Count(), NodeField::Which::Comm1, record.comm1);
    if (!record.comm2.empty()) SetField(Count(), NodeField::Which::Comm2, record.comm2);
}

// Such an element gets no record number, only its token number, path and parent, so walks report
// it with record 0.
void NodeTable::AddBareElement(std::int32_t num, int path, std::int32_t parent) {
    if (BareCount() >= kCapacity)
        throw ECapacityError("XmlNodes: the node table knows at most 1000000 elements without attributes");
    bare_.push_back({num, path, parent});
    if (bareIndexed_) {
        const auto group = static_cast<std::size_t>(path);
        // The path may have been interned after bareGroups_ was built, which then has no group for
        // it yet.
        if (bareGroups_.size() <= group) bareGroups_.resize(group + 1);
        bareGroups_[group].push_back(BareCount() - 1);
    }
}

// Built on first use and kept up by AddBareElement. The lists hold positions in bare_ counted from
// 0, unlike the record groups, which count from 1. A path number past the end has no bare
// elements.
const std::vector<int> &NodeTable::BareMembers(int group) const {
    static const std::vector<int> kNone;
    if (!bareIndexed_) {
        bareGroups_.assign(paths_.size(), {});
        for (std::size_t k = 0; k < bare_.size(); ++k)
            bareGroups_[static_cast<std::size_t>(bare_[k].path)].push_back(static_cast<int>(k));
        bareIndexed_ = true;
    }
    const auto g = static_cast<std::size_t>(group);
    return g < bareGroups_.size() ? bareGroups_[g] : kNone;
}

// SyncIndex must have run. The cursor points at the group's own lists, so finish a walk before
// adding records, elements or paths: growth can move those lists.
void NodeTable::AddCursor(ElementWalk &walk, int group) const {
    walk.cursors_.push_back({&Members(group), &BareMembers(group), 0, 0, group});
}

// Merges the cursors by token number: each offers the lower of its next record and next bare
// element, and only the one chosen moves on. If one cursor offers 7 and bare 4 and another 5, the
// calls return 4, 5, 7.
bool ElementWalk::Next(ElementAt &e) {
    const NodeTable &t = *table_;
    Cursor *next = nullptr;
    std::int32_t nextNum = 0;
    bool nextBare = false;
    for (Cursor &c : cursors_) {
        // A text record is no element.
        while (c.r < c.records->size() && !t.TextOf(t.records_[static_cast<std::size_t>((*c.records)[c.r] - 1)].uzel).empty())
            ++c.r;
        // Here 0 stands for an exhausted list, so a real token number must not be 0.
        const std::int32_t r = c.r < c.records->size() ? t.records_[static_cast<std::size_t>((*c.records)[c.r] - 1)].num : 0;
        const std::int32_t b = c.b < c.bare->size() ? t.bare_[static_cast<std::size_t>((*c.bare)[c.b])].num : 0;
        if (!r && !b) continue;
        const bool bare = !r || (b && b < r);
        const std::int32_t num = bare ? b : r;
        if (!next || num < nextNum) next = &c, nextNum = num, nextBare = bare;
    }
    if (!next) return false;
    const TextView path = t.paths_[static_cast<std::size_t>(next->path)];
    if (nextBare) {
        const NodeTable::Bare &b = t.bare_[static_cast<std::size_t>((*next->bare)[next->b++])];
        e = {0, b.num, b.parent, path, {}};
    } else {
        const int i = (*next->records)[next->r++];
        const NodeTable::Record &r = t.records_[static_cast<std::size_t>(i - 1)];
        e = {i, r.num, r.parent, path, t.TextOf(r.comm)};
    }
    return true;
}

ElementWalk NodeTable::WalkElementsWithPath(std::string_view path) const {
    ElementWalk walk;
    walk.table_ = this;
    const int number = PathNumber(path);
    // An unknown path gives a walk without cursors, whose first Next returns false.
    if (number < 0) return walk;
    SyncIndex();
    AddCursor(walk, number);
    return walk;
}

ElementWalk NodeTable::WalkElementsWithPathPrefix(std::string_view prefix) const {
    ElementWalk walk;
    walk.table_ = this;
    SyncIndex();
    // In sorted order the paths sharing a prefix stand together, starting at lower_bound. The
    // prefix is compared by characters, not by whole levels: "a/b" also takes in "a/bc".
    for (auto it = sortedPaths_.lower_bound(prefix); it != sortedPaths_.end() && it->first.starts_with(prefix); ++it)
        AddCursor(walk, it->second);
    return walk;
}

std::vector<ElementAt> NodeTable::Collected(ElementWalk walk) {
    std::vector<ElementAt> out;
    for (ElementAt e; walk.Next(e);) out.push_back(e);
    return out;
}

std::vector<ElementAt> NodeTable::ElementsWithPath(std::string_view path) const {
    return Collected(WalkElementsWithPath(path));
}

std::vector<ElementAt> NodeTable::ElementsWithPathPrefix(std::string_view prefix) const {
    return Collected(WalkElementsWithPathPrefix(prefix));
}

// Each matching path gets a walk of its own, whose first element is the earliest of that path; the
// lowest token number among these wins.
ElementAt NodeTable::FirstElementWithPathContaining(std::string_view word) const {
    SyncIndex();
    ElementAt first;
    for (std::size_t g = 0; g < paths_.size(); ++g) {
        if (paths_[g].find(word) == std::string_view::npos) continue;
        ElementWalk walk;
        walk.table_ = this;
        AddCursor(walk, static_cast<int>(g));
        if (ElementAt e; walk.Next(e) && (!first || e.num < first.num)) first = e;
    }
    return first;
}

ElementAt NodeTable::RootElement() const {
    ElementAt root;
    // Only a text record can stand before the root's, where the XML holds a
    // text ahead of its root (which no well-formed report does).
    for (std::size_t k = 0; k < records_.size(); ++k) {
        const Record &r = records_[k];
        if (!TextOf(r.uzel).empty()) continue;
        root = {static_cast<int>(k) + 1, r.num, r.parent, paths_[static_cast<std::size_t>(pathOf_[k])], TextOf(r.comm)};
        break;
    }
    // The root may have no attributes and so be in bare_ only; whichever list has the earlier
    // element decides.
    if (!bare_.empty() && (!root || bare_.front().num < root.num)) {
        const Bare &b = bare_.front();
        root = {0, b.num, b.parent, paths_[static_cast<std::size_t>(b.path)], {}};
    }
    return root;
}

std::string NodeTable::OwnText(const ElementAt &e) const {
    std::string text;
    if (!e) return text;
    // The element's texts are the records of its path that follow its start
    // tag with it as their parent; a later element of the path ends them.
    const std::vector<int> &group = RecordsWithPathNumber(PathNumber(e.tagb));
    // For an element with token 10 the search lands on the first record of its path after 10.
    // Texts 12 and 15 with parent 10 are then joined with a space, and a record with another
    // parent ends the loop.
    auto at = std::upper_bound(group.begin(), group.end(), e.num,
                               [&](std::int32_t num, int i) { return num < records_[static_cast<std::size_t>(i - 1)].num; });
    for (; at != group.end(); ++at) {
        const Record &r = records_[static_cast<std::size_t>(*at - 1)];
        const TextView piece = TextOf(r.uzel);
        if (r.parent != e.num || piece.empty()) break;
        if (!text.empty()) text += ' ';
        text += piece;
    }
    return text;
}

ElementAt NodeTable::ElementOfToken(std::int32_t num) const {
    // Both lists are in token order: the tokenizer adds to them as it goes.
    const auto r = std::lower_bound(records_.begin(), records_.end(), num,
                                    [](const Record &x, std::int32_t n) { return x.num < n; });
    // The number of a text record is not accepted as an element; it is not found in bare_ either,
    // and the result is empty.
    if (r != records_.end() && r->num == num && TextOf(r->uzel).empty()) {
        const int i = static_cast<int>(r - records_.begin()) + 1;
        return {i, r->num, r->parent, paths_[static_cast<std::size_t>(pathOf_[static_cast<std::size_t>(i - 1)])],
                TextOf(r->comm)};
    }
    const auto b = std::lower_bound(bare_.begin(), bare_.end(), num, [](const Bare &x, std::int32_t n) { return x.num < n; });
    if (b != bare_.end() && b->num == num) return {0, b->num, b->parent, paths_[static_cast<std::size_t>(b->path)], {}};
    return {};
}

bool NodeTable::HoldsAny(int i) const {
    if (i < 1 || i > Count() || !TextOf(records_[static_cast<std::size_t>(i - 1)].uzel).empty()) return false;
    // What an element holds follows its start tag, a child first.
    const std::int32_t num = records_[static_cast<std::size_t>(i - 1)].num;
    // Index i, counted from 0, is the record after record i. One neighbour in each list is enough
    // to look at, since anything held comes directly after the start tag.
    if (i < Count() && records_[static_cast<std::size_t>(i)].parent == num) return true;
    const auto b = std::upper_bound(bare_.begin(), bare_.end(), num, [](std::int32_t n, const Bare &x) { return n < x.num; });
    return b != bare_.end() && b->parent == num;
}

void NodeTable::Clear() {
    // Emptied with its memory, which a large report's table holds a lot of.
    std::vector<Record>().swap(records_);
    namespace_.clear();
    std::vector<Bare>().swap(bare_);
    std::vector<std::vector<int>>().swap(bareGroups_);
    bareIndexed_ = false;
    std::vector<std::int32_t>().swap(pathOf_);
    // With both at zero no text falls inside the source range, so RefOf uses kept_ until
    // KeepLinesOf sets a new one.
    source_ = 0;
    sourceSize_ = 0;
    std::vector<TextView>().swap(kept_);
    std::vector<FreeColumns>().swap(free_);
    store_.Clear();
    paths_ = {};
    pathNumbers_.Clear();
    sortedPaths_.clear();
    indexed_ = false;
    std::vector<PathGroup>().swap(groups_);
    touched_ = {};
}

// Must run before groups_ is read. The first call files the records in ascending order, so each
// group starts out sorted; later calls only apply the queued path changes.
void NodeTable::SyncIndex() const {
    if (!indexed_) {
        groups_.assign(paths_.size(), PathGroup{});
        for (std::size_t k = 0; k < pathOf_.size(); ++k)
            groups_[static_cast<std::size_t>(pathOf_[k])].records.push_back(static_cast<int>(k + 1));
        indexed_ = true;
        touched_.clear();
        return;
    }
    // Records whose path was written: move them to their new group.
    for (const auto &[i, old] : touched_) {
        const int now = pathOf_[static_cast<std::size_t>(i - 1)];
        // The record is not removed from its old group here; Members drops it when that group is
        // next read.
        groups_[static_cast<std::size_t>(old)].stale = true;
        PathGroup &g = groups_[static_cast<std::size_t>(now)];
        g.records.push_back(i);
        g.stale = true;  // out of order, perhaps listed twice
    }
    touched_.clear();
}

// Repairs a stale group on reading, so several path writes cost one tidy-up. With 2, 5, 9 in order
// and 4 moved in, only the tail "4" is sorted, then merged to 2, 4, 5, 9.
const std::vector<int> &NodeTable::Members(int group) const {
    PathGroup &g = groups_[static_cast<std::size_t>(group)];
    if (g.stale) {
        std::erase_if(g.records, [&](int i) { return pathOf_[static_cast<std::size_t>(i - 1)] != group; });
        // Records that moved in follow those in order already.
        const auto sorted = std::is_sorted_until(g.records.begin(), g.records.end());
        std::sort(sorted, g.records.end());
        std::inplace_merge(g.records.begin(), sorted, g.records.end());
        // A record whose path was changed and then changed back is appended to a group that still
        // lists it, and would otherwise appear more than once.
        g.records.erase(std::unique(g.records.begin(), g.records.end()), g.records.end());
        g.stale = false;
    }
    return g.records;
}

int NodeTable::PathNumber(std::string_view path) const { return pathNumbers_.Find(path); }

TextView NodeTable::PathText(int number) const {
    if (number < 0 || number >= static_cast<int>(paths_.size())) return {};
    return paths_[static_cast<std::size_t>(number)];
}

int NodeTable::PathOf(int record) const {
    if (record < 1 || record > Count()) return -1;
    return pathOf_[static_cast<std::size_t>(record - 1)];
}

// The reference is to the index's own list, which later additions or path writes can change;
// RecordsWithPath returns a copy instead. An unknown path, number -1, gives the empty list.
const std::vector<int> &NodeTable::RecordsWithPathNumber(int number) const {
    static const std::vector<int> kNone;
    SyncIndex();
    if (number < 0 || number >= static_cast<int>(groups_.size())) return kNone;
    return Members(number);
}

std::vector<int> NodeTable::RecordsWithPath(std::string_view path) const {
    return RecordsWithPathNumber(PathNumber(path));
}

std::vector<int> NodeTable::RecordsWithPathPrefix(std::string_view prefix) const {
    SyncIndex();
    std::vector<int> out;
    std::vector<std::size_t> starts;
    for (auto it = sortedPaths_.lower_bound(prefix); it != sortedPaths_.end() && it->first.starts_with(prefix); ++it) {
        const std::vector<int> &m = Members(it->second);
        if (m.empty()) continue;
        starts.push_back(out.size());
        out.insert(out.end(), m.begin(), m.end());
    }
    // The lists were joined in path order, not record order. Records 3, 8 of one path and 5 of the
    // next give 3, 8, 5 with starts 0 and 2, merged to 3, 5, 8.
    MergeRecordLists(out, std::move(starts));
    return out;
}

// Returns 0 when nothing matches. An empty `other` sets no second condition. Members returns its
// list in ascending order, so the front of each group is enough to compare.
int NodeTable::FirstRecordWithPathContaining(std::string_view word, std::string_view other) const {
    SyncIndex();
    int first = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const TextView path = paths_[g];
        if (path.find(word) == std::string_view::npos) continue;
        if (!other.empty() && path.find(other) == std::string_view::npos) continue;
        const std::vector<int> &m = Members(static_cast<int>(g));
        if (!m.empty() && (first == 0 || m.front() < first)) first = m.front();
    }
    return first;
}

}  // namespace quarnxml
