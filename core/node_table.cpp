#include "core/node_table.h"

#include <algorithm>

#include "core/errors.h"

namespace quarnxml {

const tmas &NodeTable::operator[](int i) const {
    static const tmas kEmpty{};
    if (i < 1 || i > Count()) return kEmpty;
    return records_[static_cast<std::size_t>(i - 1)];
}

tmas &NodeTable::Mutable(int i) {
    if (i < 1 || i > Count())
        throw platform::EListError("XmlNodes: no record " + std::to_string(i));
    const auto k = static_cast<std::size_t>(i - 1);
    if (indexed_ && !isTouched_[k]) {
        isTouched_[k] = 1;
        touched_.push_back(i);
    }
    return records_[k];
}

void NodeTable::Add(tmas record) {
    if (Count() >= kCapacity)
        throw ECapacityError("XmlNodes: the node table holds at most 1000000 records");
    records_.push_back(std::move(record));
    if (indexed_) {
        const int g = GroupFor(records_.back().tagb);
        groups_[static_cast<std::size_t>(g)].records.push_back(Count());
        groupOf_.push_back(g);
        isTouched_.push_back(0);
    }
}

void NodeTable::Clear() {
    records_.clear();
    indexed_ = false;
    groups_.clear();
    byPath_.clear();
    groupOf_.clear();
    touched_.clear();
    isTouched_.clear();
}

int NodeTable::GroupFor(const std::string &path) const {
    auto it = byPath_.find(path);
    if (it != byPath_.end()) return it->second;
    const int g = static_cast<int>(groups_.size());
    groups_.push_back(PathGroup{path, {}, false});
    byPath_.emplace(path, g);
    return g;
}

void NodeTable::SyncIndex() const {
    if (!indexed_) {
        groups_.clear();
        byPath_.clear();
        groupOf_.assign(records_.size(), 0);
        isTouched_.assign(records_.size(), 0);
        touched_.clear();
        int last = -1;  // neighbouring records mostly share their path
        for (std::size_t k = 0; k < records_.size(); ++k) {
            const std::string &path = records_[k].tagb;
            if (last < 0 || groups_[static_cast<std::size_t>(last)].path != path) last = GroupFor(path);
            groups_[static_cast<std::size_t>(last)].records.push_back(static_cast<int>(k + 1));
            groupOf_[k] = last;
        }
        indexed_ = true;
        return;
    }
    // Records handed out for writing: move those whose path changed.
    for (int i : touched_) {
        const auto k = static_cast<std::size_t>(i - 1);
        isTouched_[k] = 0;
        PathGroup &old = groups_[static_cast<std::size_t>(groupOf_[k])];
        if (old.path == records_[k].tagb) continue;
        old.stale = true;
        const int g = GroupFor(records_[k].tagb);
        PathGroup &now = groups_[static_cast<std::size_t>(g)];
        now.records.push_back(i);
        now.stale = true;  // out of order, perhaps listed twice
        groupOf_[k] = g;
    }
    touched_.clear();
}

const std::vector<int> &NodeTable::Members(int group) const {
    PathGroup &g = groups_[static_cast<std::size_t>(group)];
    if (g.stale) {
        std::erase_if(g.records, [&](int i) { return groupOf_[static_cast<std::size_t>(i - 1)] != group; });
        std::sort(g.records.begin(), g.records.end());
        g.records.erase(std::unique(g.records.begin(), g.records.end()), g.records.end());
        g.stale = false;
    }
    return g.records;
}

std::vector<int> NodeTable::RecordsWithPath(std::string_view path) const {
    SyncIndex();
    auto it = byPath_.find(path);
    if (it == byPath_.end()) return {};
    return Members(it->second);
}

std::vector<int> NodeTable::RecordsWithPathPrefix(std::string_view prefix) const {
    SyncIndex();
    std::vector<int> out;
    int groups = 0;
    for (auto it = byPath_.lower_bound(prefix); it != byPath_.end() && it->first.starts_with(prefix); ++it) {
        const std::vector<int> &m = Members(it->second);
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
        const std::string &path = groups_[g].path;
        if (path.find(word) == std::string::npos) continue;
        if (!other.empty() && path.find(other) == std::string::npos) continue;
        const std::vector<int> &m = Members(static_cast<int>(g));
        if (!m.empty() && (first == 0 || m.front() < first)) first = m.front();
    }
    return first;
}

}  // namespace quarnxml
