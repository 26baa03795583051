// A table of rows as an earlier table with changes, worked out while the
// library is built: a later version of a layout lists only what it changes,
// so that a row both versions share is written once.
//
//     constexpr auto kLater = Revised(kEarlier).After("1.7", {{"1.7.1"}}).Drop<2>("3.1").rows;
//     constexpr auto kRows = Revised<Row>({{"1"}, {"1.1"}}).Append(Numbered<Row, 2, 20>()).rows;
//
// A change names a row by its code; a code the table lacks, or holds twice,
// fails the build.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace quarnxml {

// The code a row is found by: its `code`, unless a row type says otherwise.
template <typename Row>
struct RowKey {
    static constexpr std::string_view Of(const Row &row) { return row.code; }
};

template <typename Row, std::size_t N>
struct Revision {
    std::array<Row, N> rows;

    // The place of the one row of code `code`.
    constexpr std::size_t PlaceOf(std::string_view code) const {
        std::size_t place = N;
        for (std::size_t i = 0; i < N; ++i) {
            if (RowKey<Row>::Of(rows[i]) != code) continue;
            if (place != N) throw "a row code the table holds twice";
            place = i;
        }
        if (place == N) throw "no row of that code";
        return place;
    }

    // From the row of code `at` on, Count rows give way to `with`.
    template <std::size_t Count, std::size_t M>
    constexpr Revision<Row, N - Count + M> Replace(std::string_view at, const Row (&with)[M]) const {
        return Spliced<Count, M>(PlaceOf(at), with);
    }
    // `with` before the row of code `at`, and after it.
    template <std::size_t M>
    constexpr Revision<Row, N + M> Before(std::string_view at, const Row (&with)[M]) const {
        return Spliced<0, M>(PlaceOf(at), with);
    }
    template <std::size_t M>
    constexpr Revision<Row, N + M> After(std::string_view at, const Row (&with)[M]) const {
        return Spliced<0, M>(PlaceOf(at) + 1, with);
    }
    // `with` after the last row.
    template <std::size_t M>
    constexpr Revision<Row, N + M> Append(const Row (&with)[M]) const {
        return Spliced<0, M>(N, with);
    }
    template <std::size_t M>
    constexpr Revision<Row, N + M> Append(const Revision<Row, M> &with) const {
        return Spliced<0, M>(N, with.rows.data());
    }
    // Count rows from the row of code `at` on left out.
    template <std::size_t Count>
    constexpr Revision<Row, N - Count> Drop(std::string_view at) const {
        return Spliced<Count, 0>(PlaceOf(at), nullptr);
    }
    // The rows of these codes left out.
    template <std::size_t M>
    constexpr Revision<Row, N - M> Without(const std::string_view (&codes)[M]) const {
        static_assert(M <= N);
        std::array<bool, N> left{};
        for (const std::string_view code : codes) {
            const std::size_t place = PlaceOf(code);
            if (left[place]) throw "a row code named twice";
            left[place] = true;
        }
        Revision<Row, N - M> out{};
        std::size_t o = 0;
        for (std::size_t i = 0; i < N; ++i)
            if (!left[i]) out.rows[o++] = rows[i];
        return out;
    }
    // Each row from the row of code `at` on as `change` makes it; without `at`, every row.
    template <typename Change>
    constexpr Revision Changed(std::string_view at, Change change) const {
        Revision out = *this;
        for (std::size_t i = PlaceOf(at); i < N; ++i) out.rows[i] = change(rows[i]);
        return out;
    }
    template <typename Change>
    constexpr Revision Changed(Change change) const {
        Revision out = *this;
        for (Row &row : out.rows) row = change(row);
        return out;
    }

private:
    // Count rows from `place` on give way to the M rows of `with`.
    template <std::size_t Count, std::size_t M>
    constexpr Revision<Row, N - Count + M> Spliced(std::size_t place, const Row *with) const {
        static_assert(Count <= N);
        if (place + Count > N) throw "fewer rows than the change takes";
        Revision<Row, N - Count + M> out{};
        std::size_t o = 0;
        for (std::size_t i = 0; i < place; ++i) out.rows[o++] = rows[i];
        for (std::size_t k = 0; k < M; ++k) out.rows[o++] = with[k];
        for (std::size_t i = place + Count; i < N; ++i) out.rows[o++] = rows[i];
        return out;
    }
};

template <typename Row, std::size_t N>
constexpr Revision<Row, N> Revised(const std::array<Row, N> &rows) {
    return {rows};
}
template <typename Row, std::size_t N>
constexpr Revision<Row, N> Revised(const Row (&rows)[N]) {
    Revision<Row, N> out{};
    for (std::size_t i = 0; i < N; ++i) out.rows[i] = rows[i];
    return out;
}

namespace revised_rows_detail {

constexpr std::size_t DigitsOf(int n) {
    std::size_t digits = 1;
    for (; n >= 10; n /= 10) ++digits;
    return digits;
}

// The decimal text of N, kept for the rows that point at it.
template <int N>
inline constexpr auto kDecimal = [] {
    std::array<char, DigitsOf(N)> text{};
    int n = N;
    for (std::size_t i = text.size(); i-- > 0; n /= 10) text[i] = static_cast<char>('0' + n % 10);
    return text;
}();

}  // namespace revised_rows_detail

// The rows coded From, From + 1, ..., To: a long run of numbered rows said by
// its ends.
template <typename Row, int From, int To>
constexpr Revision<Row, To - From + 1> Numbered() {
    static_assert(0 <= From && From <= To);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        using revised_rows_detail::kDecimal;
        return Revision<Row, To - From + 1>{
            {{Row{std::string_view(kDecimal<From + int(I)>.data(), kDecimal<From + int(I)>.size())}...}}};
    }(std::make_index_sequence<To - From + 1>{});
}

}  // namespace quarnxml
