// The state of one conversion. Conv2 creates a fresh Context for every call
// and every routine reads and writes the call's state through it, under the
// names the converters use for it; nothing is kept between calls and two
// calls on two threads never share anything.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/bounded_table.h"
#include "core/node_table.h"
#include "platform/calendar.h"
#include "platform/line_list.h"
#include "platform/scratch_files.h"
#include "platform/text_buffer.h"

namespace quarnxml {

using platform::LineList;
using platform::TextBuffer;

// Values of the header keys, named after their keys. The keys that the frame
// writers name otherwise (Ogrn, RegNum and the rest) are members of Context.
struct HeaderKeys {
    std::string BNK_NAME;
    std::string BNK_ADRJ;
    std::string BNK_OKPO;
    std::string BNK_SOATO;
    std::string BNK_TYPE;
    std::string BNK_STATE;
    std::string BNK_RUKDLG;
    std::string BNK_RUK_FIO;
    std::string BNK_BUHDLG;
    std::string BNK_BUH_FIO;
    std::string REP_OI_DOLG;
    std::string REP_OI_FIO;
    std::string REP_OI_PHONE;
    std::string BNK_NFIL_P;
    std::string BNK_NFIL;
    std::string BNK_RUKSVK;
    std::string BNK_RUKSVK_FIO;
    std::string BNK_FAX;
    std::string BNK_EMAIL_IS;
    std::string EXE_DATE;
    std::string EXE_VERS;
    std::string FIL_ZAR_TUMR;
    std::string BNK_PNKO_PERIOD;
};

struct Context {
    // --- The call -----------------------------------------------------------
    std::string ConvParams;            // the parameter text of the call
    platform::Date Today;              // the day two-digit years are placed around
    // Region codes and names, pairs 1..100 (index 0 unused).
    std::array<std::pair<std::string, std::string>, 101> RegionTable;

    LineList InputLines;               // the report, one line per entry
    // The number (from 1) in the report of each line of InputLines once the
    // text driver has taken out blank lines; empty while it took out none.
    std::vector<int> InputLineNumbers;
    LineList ScratchLines;
    LineList OutputLines;              // the XML being written
    LineList WorkList4;                // the assembled Quarn report
    LineList WorkList5;                // the Quarn sections of an XML-to-text body
    platform::ScratchFiles Files;      // "FORMS": the sections an XML-to-text body hands to the assembler

    platform::TextBuffer ResultText;   // the converted report, in the block handed out

    // --- Recognition --------------------------------------------------------
    std::int32_t FormKey = 0;
    // The refusal of a second document in the XML input, for a form that
    // carries none behind its report; empty for an input of one document.
    std::string SecondXmlDocument;

    // --- Form identity (set from the descriptor's identity) -----------------
    std::string CurrentFormCode;       // "KME"
    std::string CurrentSodName;        // "SOD_" and the form code's letters
    std::string CurrentRootElement;    // "Ф" and the form's number or name
    std::string CurrentDataId;         // always "1"

    // --- Header fields ------------------------------------------------------
    std::string FormCode;              // form code of the text report
    std::string ReportDate;            // YYYY-MM-DD in the text-to-XML direction
    std::string SignDate;
    std::string FormTime;
    std::string Ogrn;                  // BNK_MNSNUM
    std::string OrgKind;               // BNK_VID_ORG
    std::string TuCode;                // BNK_KOD_KP
    std::string RegNum;                // BNK_REGN
    std::string FilialNum;             // BNK_FILN
    std::string Bik;                   // BNK_BIK
    std::string ShortName;             // BNK_SNAME
    std::string Address;               // BNK_ADRF
    HeaderKeys Header;
    bool ReportLineRead = false;       // the header pass met the BEGIN_REPORT line
    // The form's marksReport answer for the document being written.
    bool ReportMarked = false;

    // Contents record: fields 1..15 (index 0 unused).
    std::array<std::string, 16> SodFields;

    // --- Shared working values of the readers and writers -------------------
    std::string ReportKindOverride;
    std::string PeriodicityOverride;
    // Пояснение gathers its texts even when the FTX section is empty: a
    // no-data code "2", or a form's own explanatory texts.
    bool ExplanationWithoutFtx = false;
    std::string ExtraExplanation;
    std::string FtxMergedFlag;         // "s_ftx4" after a merge that found no-data lines
    // The controller of Составитель, kept for a reader that writes it back
    // into a section line: Должность and ФИО.
    std::string ControllerPosition;
    std::string ControllerName;

    // --- XML node table -----------------------------------------------------
    NodeTable XmlNodes;
    BoundedTable<std::string> AttrPairs{"AttrPairs", 200};  // names with "=" and values, in turn
};

// Empties the header fields, the form code and the report dates.
void ClearHeaderFields(Context &ctx);

}  // namespace quarnxml
