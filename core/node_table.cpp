#include "core/node_table.h"

#include <algorithm>

#include "core/errors.h"

namespace quarnxml {

NodeText &NodeText::operator=(const NodeText &other) {
    if (this == &other) return *this;
    if (other.own_) return Own(std::string(other));
    own_.reset();
    SetView(other);
    return *this;
}

NodeText &NodeText::Own(std::string text) {
    if (text.empty()) {
        own_.reset();
        SetView({});
        return *this;
    }
    own_ = std::make_unique<std::string>(std::move(text));
    SetView(*own_);
    return *this;
}

const tmas &NodeTable::operator[](int i) const {
    static const tmas kEmpty{};
    if (i < 1 || i > Count()) return kEmpty;
    return records_[static_cast<std::size_t>(i - 1)];
}

tmas &NodeTable::Mutable(int i) {
    if (i < 1 || i > Count())
        throw platform::EListError("XmlNodes: no record " + std::to_string(i));
    const auto k = static_cast<std::size_t>(i - 1);
    if (!isTouched_[k]) {
        isTouched_[k] = 1;
        touched_.push_back(i);
    }
    return records_[k];
}

void NodeTable::Reserve(int records) {
    const auto n = static_cast<std::size_t>(std::clamp(records, 0, kCapacity));
    records_.reserve(n);
    pathOf_.reserve(n);
    isTouched_.reserve(n);
}

int NodeTable::InternPathNow(std::string_view path) const {
    const auto it = pathNumbers_.find(path);
    if (it != pathNumbers_.end()) return it->second;
    const int n = static_cast<int>(paths_.size());
    const std::string_view kept = store_.Keep(path);
    paths_.emplace_back(kept);
    pathNumbers_.emplace(kept, n);
    sortedPaths_.emplace(kept, n);
    if (indexed_) groups_.emplace_back();
    return n;
}

int NodeTable::InternPath(std::string_view path) { return InternPathNow(path); }

void NodeTable::AddRecord(std::int32_t num, int path, std::string_view comm, std::string_view uzel,
                          std::int32_t parent) {
    if (Count() >= kCapacity)
        throw ECapacityError("XmlNodes: the node table holds at most 1000000 records");
    tmas &r = records_.emplace_back();
    r.num = num;
    r.tagb = NodeText::Refer(paths_[static_cast<std::size_t>(path)]);
    r.comm = NodeText::Refer(comm);
    r.uzel = NodeText::Refer(uzel);
    r.parent = parent;
    pathOf_.push_back(path);
    isTouched_.push_back(0);
    if (indexed_) groups_[static_cast<std::size_t>(path)].records.push_back(Count());
}

void NodeTable::Add(tmas record) {
    if (Count() >= kCapacity)
        throw ECapacityError("XmlNodes: the node table holds at most 1000000 records");
    const int path = InternPathNow(record.tagb);
    records_.push_back(std::move(record));
    pathOf_.push_back(path);
    isTouched_.push_back(0);
    if (indexed_) groups_[static_cast<std::size_t>(path)].records.push_back(Count());
}

void NodeTable::Clear() {
    records_.clear();
    pathOf_.clear();
    store_.Clear();
    paths_.clear();
    pathNumbers_.clear();
    sortedPaths_.clear();
    indexed_ = false;
    groups_.clear();
    touched_.clear();
    isTouched_.clear();
}

void NodeTable::SyncIndex() const {
    if (!indexed_) {
        groups_.assign(paths_.size(), PathGroup{});
        for (std::size_t k = 0; k < records_.size(); ++k)
            groups_[static_cast<std::size_t>(pathOf_[k])].records.push_back(static_cast<int>(k + 1));
        indexed_ = true;
    }
    // Records handed out for writing: move those whose path changed.
    for (int i : touched_) {
        const auto k = static_cast<std::size_t>(i - 1);
        isTouched_[k] = 0;
        const int old = pathOf_[k];
        if (paths_[static_cast<std::size_t>(old)] == records_[k].tagb) continue;
        groups_[static_cast<std::size_t>(old)].stale = true;
        const int now = InternPathNow(records_[k].tagb);
        PathGroup &g = groups_[static_cast<std::size_t>(now)];
        g.records.push_back(i);
        g.stale = true;  // out of order, perhaps listed twice
        pathOf_[k] = now;
    }
    touched_.clear();
}

const std::vector<int> &NodeTable::Members(int group) const {
    PathGroup &g = groups_[static_cast<std::size_t>(group)];
    if (g.stale) {
        std::erase_if(g.records, [&](int i) { return pathOf_[static_cast<std::size_t>(i - 1)] != group; });
        std::sort(g.records.begin(), g.records.end());
        g.records.erase(std::unique(g.records.begin(), g.records.end()), g.records.end());
        g.stale = false;
    }
    return g.records;
}

int NodeTable::PathNumber(std::string_view path) const {
    SyncIndex();
    const auto it = pathNumbers_.find(path);
    return it == pathNumbers_.end() ? -1 : it->second;
}

TextView NodeTable::PathText(int number) const {
    if (number < 0 || number >= static_cast<int>(paths_.size())) return {};
    return paths_[static_cast<std::size_t>(number)];
}

int NodeTable::PathOf(int record) const {
    if (record < 1 || record > Count()) return -1;
    SyncIndex();
    return pathOf_[static_cast<std::size_t>(record - 1)];
}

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
    int groups = 0;
    for (auto it = sortedPaths_.lower_bound(prefix); it != sortedPaths_.end() && it->first.starts_with(prefix); ++it) {
        const std::vector<int> &m = Members(it->second);
        if (m.empty()) continue;
        out.insert(out.end(), m.begin(), m.end());
        ++groups;
    }
    if (groups > 1) std::sort(out.begin(), out.end());
    return out;
}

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
