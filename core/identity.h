// Form identity setters: tell the shared readers and writers which form the
// conversion handles (CurrentFormCode, CurrentSodName, CurrentRootElement,
// CurrentDataId). Each converter entry calls its setter before it writes any
// output. The setters are one family of four shapes; each is a constant
// below, named after the first form key of its group, and is called like a
// function: SetFormIdentity24(ctx, "KME").
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/context.h"

namespace quarnxml {

enum class IdentityShape : std::uint8_t {
    Fixed,     // sets one fixed code; takes no argument
    CodeSet,   // sets the code passed when it is one of `codes`
    ByKey,     // sets the code listed for FormKey
    Variant202 // the form 0409202 mark: "" or "K"
};

struct KeyedCode {
    std::int32_t key = 0;
    std::string_view code;
};

struct IdentitySetter {
    IdentityShape shape = IdentityShape::Fixed;
    std::string_view root;
    // Fixed: codes[0]. CodeSet: the accepted codes. Variant202: codes for "" and "K".
    std::array<std::string_view, 6> codes{};
    // ByKey: the code for each key, in the order tested.
    std::array<KeyedCode, 4> byKey{};
    // ByKey: the code for every key not listed (empty: leave the code as it is).
    std::string_view otherKeys;
    // ByKey: the root element is set only together with a listed key's code.
    bool rootOnlyForListedKeys = false;

    void operator()(Context &ctx, std::string_view arg = {}) const;
};

// "SOD_" and the code's characters after its first ("K8" gives "SOD_8").
std::string SodNameOf(std::string_view code);

using S = IdentityShape;

// Fixed setters.
inline constexpr IdentitySetter SetFormIdentity354{S::Fixed, "Ф0409354", {"KAB"}};
inline constexpr IdentitySetter SetFormIdentity652{S::Fixed, "Ф0409652", {"KNC"}};
inline constexpr IdentitySetter SetFormIdentity126{S::Fixed, "Ф0409126", {"KYN"}};
inline constexpr IdentitySetter SetFormIdentity122{S::Fixed, "Ф0409122", {"KUN"}};
inline constexpr IdentitySetter SetFormIdentity345{S::Fixed, "Ф0409345", {"KZE"}};
inline constexpr IdentitySetter SetFormIdentity908{S::Fixed, "Ф0409908", {"KEG"}};
inline constexpr IdentitySetter SetFormIdentity907{S::Fixed, "Ф0409907", {"KMM"}};
inline constexpr IdentitySetter SetFormIdentity906{S::Fixed, "Ф0409906", {"KLM"}};
inline constexpr IdentitySetter SetFormIdentity406{S::Fixed, "Ф0409406", {"KTL"}};
inline constexpr IdentitySetter SetFormIdentity402{S::Fixed, "Ф0409402", {"KOA"}};
inline constexpr IdentitySetter SetFormIdentity250{S::Fixed, "Ф0409250", {"KAZ"}};
inline constexpr IdentitySetter SetFormIdentity212{S::Fixed, "Ф0409212", {"GEA"}};
inline constexpr IdentitySetter SetFormIdentity251{S::Fixed, "Ф0409251", {"KHA"}};
inline constexpr IdentitySetter SetFormIdentity709{S::Fixed, "Ф0409709", {"KNO"}};
inline constexpr IdentitySetter SetFormIdentity119{S::Fixed, "Ф0409119", {"GIP"}};
inline constexpr IdentitySetter SetFormIdentity639{S::Fixed, "Ф0409639", {"KLF"}};
inline constexpr IdentitySetter SetFormIdentity901{S::Fixed, "Ф0409901", {"KVB"}};
inline constexpr IdentitySetter SetFormIdentity302{S::Fixed, "Ф0409302", {"KK"}};
inline constexpr IdentitySetter SetFormIdentity301{S::Fixed, "Ф0409301", {"K4"}};
inline constexpr IdentitySetter SetFormIdentity703{S::Fixed, "Ф0409703", {"KIQ"}};
inline constexpr IdentitySetter SetFormIdentity410{S::Fixed, "Ф0409410", {"KRX"}};
inline constexpr IdentitySetter SetFormIdentity118{S::Fixed, "Ф0409118", {"KUD"}};
inline constexpr IdentitySetter SetFormIdentity1181{S::Fixed, "Ф0409118", {"KKO"}};
inline constexpr IdentitySetter SetFormIdentity1182{S::Fixed, "Ф0409118", {"KFL"}};
inline constexpr IdentitySetter SetFormIdentity127{S::Fixed, "Ф0409127", {"KXN"}};
inline constexpr IdentitySetter SetFormIdentity5555{S::Fixed, "ФUP1", {"KAJ"}};
inline constexpr IdentitySetter SetFormIdentity5555B{S::Fixed, "ФUP1", {"KBJ"}};
inline constexpr IdentitySetter SetFormIdentity260{S::Fixed, "Ф0409260", {"KZM"}};
inline constexpr IdentitySetter SetFormIdentity4444{S::Fixed, "ФUP2", {"KCJ"}};
inline constexpr IdentitySetter SetFormIdentity4444B{S::Fixed, "ФUP2", {"KDJ"}};
inline constexpr IdentitySetter SetFormIdentity25{S::Fixed, "Ф0409025", {"KVP"}};
inline constexpr IdentitySetter SetFormIdentity29393{S::Fixed, "ФBICSW", {"KGL"}};

// Setters that take the code from their caller.
inline constexpr IdentitySetter SetFormIdentity117{S::CodeSet, "Ф0409117", {"KSI", "KXK", "KKR", "KNJ", "KOJ", "KBK"}};
inline constexpr IdentitySetter SetFormIdentity707{S::CodeSet, "Ф0409707", {"KOO", "FOO", "GOO"}};
inline constexpr IdentitySetter SetFormIdentity2229{S::CodeSet, "ФUPN2", {"KEK", "FEK", "GEK"}};
inline constexpr IdentitySetter SetFormIdentity1119{S::CodeSet, "ФUPN1", {"KDK", "FDK", "GDK"}};
inline constexpr IdentitySetter SetFormIdentity3339{S::CodeSet, "ФUP3", {"KEJ", "FEJ", "GEJ"}};
inline constexpr IdentitySetter SetFormIdentity3340{S::CodeSet, "ФUP3", {"KFJ", "FFJ", "GFJ"}};
inline constexpr IdentitySetter SetFormIdentity5559{S::CodeSet, "ФUP4", {"KGJ", "FGJ", "GGJ"}};
inline constexpr IdentitySetter SetFormIdentity5560{S::CodeSet, "ФUP4", {"KHJ", "FHJ", "GHJ"}};
inline constexpr IdentitySetter SetFormIdentity4450{S::CodeSet, "ФUP5B", {"KWL", "FWL", "GWL"}};
inline constexpr IdentitySetter SetFormIdentity102{S::CodeSet, "Ф0409102", {"KGE", "KZJ", "KJS"}};
inline constexpr IdentitySetter SetFormIdentity70{S::CodeSet, "Ф0409070", {"KTE"}};
inline constexpr IdentitySetter SetFormIdentity708{S::CodeSet, "Ф0409708", {"KDP"}};
inline constexpr IdentitySetter SetFormIdentity710{S::CodeSet, "Ф0409710", {"KQO"}};
inline constexpr IdentitySetter SetFormIdentity24{S::CodeSet, "Ф0409024", {"KME"}};
inline constexpr IdentitySetter SetFormIdentity257{S::CodeSet, "Ф0409257", {"KHM"}};
inline constexpr IdentitySetter SetFormIdentity815{S::CodeSet, "Ф0409815", {"KPM", "KVO"}};
inline constexpr IdentitySetter SetFormIdentity8000{S::CodeSet, "Ф800P", {"KJF"}};
inline constexpr IdentitySetter SetFormIdentity8013{S::CodeSet, "Ф800P", {"KXP"}};
inline constexpr IdentitySetter SetFormIdentity8008{S::CodeSet, "Ф800P", {"KWP"}};
inline constexpr IdentitySetter SetFormIdentity6666{S::CodeSet, "ФUP6", {"KFK"}};
inline constexpr IdentitySetter SetFormIdentity401{S::CodeSet, "Ф0409401", {"KDD"}};
inline constexpr IdentitySetter SetFormIdentity714{S::CodeSet, "Ф0409714", {"KTP"}};
inline constexpr IdentitySetter SetFormIdentity818{S::CodeSet, "Ф0409818", {"KTM", "KWO"}};
inline constexpr IdentitySetter SetFormIdentity8002{S::CodeSet, "Ф800I", {"KOH"}};
inline constexpr IdentitySetter SetFormIdentity634{S::CodeSet, "Ф0409634", {"KTH"}};
inline constexpr IdentitySetter SetFormIdentity8005{S::CodeSet, "Ф800I", {"KRP"}};
inline constexpr IdentitySetter SetFormIdentity801{S::CodeSet, "Ф0409801", {"KEF"}};
inline constexpr IdentitySetter SetFormIdentity258{S::CodeSet, "Ф0409258", {"KXM"}};
inline constexpr IdentitySetter SetFormIdentity715{S::CodeSet, "Ф0409715", {"KYP"}};
inline constexpr IdentitySetter SetFormIdentity404{S::CodeSet, "Ф0409404", {"KPB"}};
inline constexpr IdentitySetter SetFormIdentity608{S::CodeSet, "Ф0409608", {"KPG"}};
inline constexpr IdentitySetter SetFormIdentity51{S::CodeSet, "ФAFL", {"KHC"}};
inline constexpr IdentitySetter SetFormIdentity817{S::CodeSet, "Ф0409817", {"KSM", "KTO"}};

// Setters that choose the code by FormKey.
inline constexpr IdentitySetter SetFormIdentity603{
    S::ByKey, "Ф0409603", {}, {{{603, "KJN"}, {6031, "KJM"}, {6032, "KSJ"}, {6033, "KTJ"}}}};
inline constexpr IdentitySetter SetFormIdentity123{
    S::ByKey, "Ф0409123", {}, {{{123, "KLN"}, {1231, "KAN"}, {1232, "KSP"}}}};
inline constexpr IdentitySetter SetFormIdentity115{
    S::ByKey, "Ф0409115", {}, {{{115, "KTD"}, {1151, "KEL"}, {1152, "KMN"}}}};
inline constexpr IdentitySetter SetFormIdentity155{S::ByKey, "Ф0409155", {}, {{{155, "KLE"}}}, "KBL"};
inline constexpr IdentitySetter SetFormIdentity157{
    S::ByKey, "Ф0409157", {}, {{{157, "KRE"}, {1571, "KEM"}}}, {}, true};
inline constexpr IdentitySetter SetFormIdentity501{
    S::ByKey, "Ф0409501", {}, {{{501, "K8"}, {5011, "KIM"}, {5012, "KPJ"}, {5013, "KRJ"}}}};
inline constexpr IdentitySetter SetFormIdentity110{
    S::ByKey, "Ф0409110", {}, {{{110, "K7"}, {1101, "KSK"}, {1102, "KDO"}}}};
inline constexpr IdentitySetter SetFormIdentity3161{
    S::ByKey, "Ф0409316", {}, {{{3161, "KVI"}, {3162, "KKN"}}}};
inline constexpr IdentitySetter SetFormIdentity816{
    S::ByKey, "Ф0409816", {}, {{{816, "KRM"}, {8161, "KSO"}}}};
inline constexpr IdentitySetter SetFormIdentity706{S::ByKey, "Ф0409706", {}, {{{706, "KCP"}}}};

// The form 0409202 setter: the mark "" sets "GIH", the mark "K" sets "GJH".
inline constexpr IdentitySetter SetFormIdentity202{S::Variant202, "Ф0409202", {"GIH", "GJH"}};

// Every setter, for the tests that walk the family.
inline constexpr const IdentitySetter *kAllIdentitySetters[] = {
    &SetFormIdentity354, &SetFormIdentity652, &SetFormIdentity117, &SetFormIdentity707, &SetFormIdentity2229,
    &SetFormIdentity1119, &SetFormIdentity3339, &SetFormIdentity3340, &SetFormIdentity5559, &SetFormIdentity5560,
    &SetFormIdentity4450, &SetFormIdentity102, &SetFormIdentity70, &SetFormIdentity126, &SetFormIdentity122,
    &SetFormIdentity345, &SetFormIdentity202, &SetFormIdentity908, &SetFormIdentity907, &SetFormIdentity906,
    &SetFormIdentity406, &SetFormIdentity402, &SetFormIdentity708, &SetFormIdentity710, &SetFormIdentity24,
    &SetFormIdentity257, &SetFormIdentity815, &SetFormIdentity8000, &SetFormIdentity8013, &SetFormIdentity8008,
    &SetFormIdentity6666, &SetFormIdentity401, &SetFormIdentity714, &SetFormIdentity818, &SetFormIdentity8002,
    &SetFormIdentity634, &SetFormIdentity8005, &SetFormIdentity801, &SetFormIdentity258, &SetFormIdentity715,
    &SetFormIdentity404, &SetFormIdentity608, &SetFormIdentity51, &SetFormIdentity250, &SetFormIdentity603,
    &SetFormIdentity123, &SetFormIdentity115, &SetFormIdentity155, &SetFormIdentity157, &SetFormIdentity501,
    &SetFormIdentity110, &SetFormIdentity212, &SetFormIdentity251, &SetFormIdentity709, &SetFormIdentity119,
    &SetFormIdentity639, &SetFormIdentity901, &SetFormIdentity302, &SetFormIdentity301, &SetFormIdentity703,
    &SetFormIdentity410, &SetFormIdentity118, &SetFormIdentity1181, &SetFormIdentity1182, &SetFormIdentity127,
    &SetFormIdentity5555, &SetFormIdentity5555B, &SetFormIdentity260, &SetFormIdentity4444, &SetFormIdentity4444B,
    &SetFormIdentity25, &SetFormIdentity3161, &SetFormIdentity816, &SetFormIdentity706, &SetFormIdentity29393,
    &SetFormIdentity817,
};
static_assert(std::size(kAllIdentitySetters) == 76);

}  // namespace quarnxml
