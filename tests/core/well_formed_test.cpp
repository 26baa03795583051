// The check every XML result passes before it leaves the library: what it
// refuses and where it says the fault is, that it reads names and documents
// as a real parser does (libxml2), and that through the driver a writer's
// fault gives "-2222", never "0".
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/quarn_to_xml.h"
#include "core/well_formed.h"
#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

#ifdef QUARNXML_HAVE_LIBXML2
#include <libxml/parser.h>
#endif

namespace quarnxml {
namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n";

// The gate's message, or "" when it lets the text pass.
std::string Refusal(const std::string &xml, int documents = 1) {
    try {
        CheckWellFormedXml(xml, documents);
        return "";
    } catch (const EMalformedReport &e) {
        return e.what();
    }
}

std::string CheckWellFormedInputRefusal(const std::string &xml) {
    try {
        CheckWellFormedInput(xml);
        return "";
    } catch (const EMalformedReport &e) {
        return e.what();
    }
}

const std::string kSound = kDeclaration +
                           "<!-- начало --><?pi?>\r\n"
                           "<Ф0409212 xmlns=\"urn:x\" xmlns:xsi='urn:y'>\r\n"
                           "<Составитель Должность=\"&quot;а&amp;б&lt;в&gt;г&apos;\" Код='1\"2' ></Составитель>\r\n"
                           "<Раздел№1 Пок·1=\"&#1040;&#x410;\"><![CDATA[<&]]>]>текст &#38; ещё<?pi данные?></Раздел№1>\r\n"
                           "<ЁёЇ_1.2-3 А = 'б>' />\r\n"
                           "</Ф0409212 >\r\n"
                           "<?after?> <!--конец-->\r\n";

TEST(WellFormedGate, SoundDocumentsPass) {
    EXPECT_EQ(Refusal(kSound), "");
    EXPECT_EQ(Refusal(kDeclaration + "<Ф/>"), "");
    // Two documents one behind the other, where two are expected.
    EXPECT_EQ(Refusal(kSound + kDeclaration + "<Ф0409634/>\r\n", 2), "");
}

// A text and what the gate refuses it with, the fault's place included.
struct Refused {
    std::string xml;
    const char *refusal;
};

void ExpectRefused(std::span<const Refused> cases) {
    for (const Refused &c : cases)
        EXPECT_EQ(platform::Cp1251ToUtf8(Refusal(c.xml)),
                  platform::Cp1251ToUtf8("Сформирован некорректный XML: " + std::string(c.refusal)))
            << platform::Cp1251ToUtf8(test::ShowBreaks(c.xml));
}

TEST(WellFormedGate, EachFaultIsRefusedWithItsPlace) {
    const std::string head = kDeclaration + "<Ф>\r\n";  // the fault stands on line 3
    const Refused cases[] = {
        {head + "<А Б=1/></Ф>", "значение атрибута без кавычек Б, строка 3, позиция 6"},
        {head + "<А Б/></Ф>", "атрибут без значения Б, строка 3, позиция 5"},
        {head + "<А Б=\"1", "не закрыто значение атрибута, строка 3, позиция 4"},
        {head + "<А Б=\"1/></Ф>", "символ < в значении атрибута, строка 3, позиция 10"},
        {head + "<А Б=\"1\"В=\"2\"/></Ф>", "нет пробела перед атрибутом в теге А, строка 3, позиция 9"},
        {head + "<А Б=\"1\" Б='2'/></Ф>", "атрибут указан дважды: Б, строка 3, позиция 10"},
        {head + "<А Б=\"<\"/></Ф>", "символ < в значении атрибута, строка 3, позиция 7"},
        {head + "<А Б=\"a & b\"/></Ф>", "неполная ссылка после &, строка 3, позиция 9"},
        {head + "<А>a &amp b</А></Ф>", "неполная ссылка после &, строка 3, позиция 6"},
        {head + "<А>&nbsp;</А></Ф>", "ссылка на необъявленную сущность nbsp, строка 3, позиция 4"},
        {head + "<А>&#;</А></Ф>", "неполная ссылка на символ, строка 3, позиция 4"},
        {head + "<А>&#1;</А></Ф>", "ссылка на недопустимый символ, строка 3, позиция 4"},
        {head + "<А>&#x110000;</А></Ф>", "ссылка на недопустимый символ, строка 3, позиция 4"},
        {head + "<А>\x01</А></Ф>", "недопустимый символ с кодом 1, строка 3, позиция 4"},
        {head + "<А Б=\"\x98\"/></Ф>", "недопустимый символ с кодом 152, строка 3, позиция 7"},
        {head + "<А>]]></А></Ф>", "\"]]>\" в тексте, строка 3, позиция 4"},
        {head + "<1А/></Ф>", "недопустимое имя элемента, строка 3, позиция 2"},
        {head + "<·А/></Ф>", "недопустимое имя элемента, строка 3, позиция 2"},
        {head + "<_7 8/></Ф>", "недопустимое имя атрибута, строка 3, позиция 5"},
        {head + "<А></Б></Ф>", "закрывающий тег без открывающего: Б, строка 3, позиция 4"},
        {head + "<А><Б></А></Б></Ф>", "закрывающий тег без открывающего: А, строка 3, позиция 7"},
        {head + "</А></Ф>", "закрывающий тег без открывающего: А, строка 3, позиция 1"},
        {head + "<А></А>", "не закрыт элемент Ф, строка 3, позиция 8"},
        {head + "<А", "не завершен тег А, строка 3, позиция 1"},
        {head + "<!-- a -- b --></Ф>", "\"--\" внутри комментария, строка 3, позиция 8"},
        {head + "<!-- a </Ф>", "не закрыт комментарий, строка 3, позиция 1"},
        {head + "<?xml version=\"1.0\"?></Ф>", "объявление XML не в начале документа, строка 3, позиция 1"},
        {head + "<![CDATA[ a </Ф>", "не закрыт раздел CDATA, строка 3, позиция 1"},
        {head + "</Ф>\r\n<Ф/>", "содержимое после корневого элемента, строка 4, позиция 1"},
        {head + "</Ф>\r\nтекст", "содержимое после корневого элемента, строка 4, позиция 1"},
        {head + "</Ф>\r\n" + kDeclaration + "<Ф/>", "содержимое после корневого элемента, строка 4, позиция 1"},
        {kDeclaration + "текст<Ф/>", "текст вне корневого элемента, строка 2, позиция 1"},
        {kDeclaration + "<!DOCTYPE Ф><Ф/>", "недопустимая разметка <!, строка 2, позиция 1"},
        {kDeclaration + "\r\n", "нет корневого элемента, строка 3, позиция 1"},
        {"<Ф/>", "нет объявления XML, строка 1, позиция 1"},
        {"\r\n" + kDeclaration + "<Ф/>", "нет объявления XML, строка 1, позиция 1"},
        {"<?xml encoding=\"windows-1251\"?><Ф/>", "объявление XML без версии, строка 1, позиция 7"},
    };
    ExpectRefused(cases);
}

// Prefixes are read as namespaces read them: each declared where it stands,
// from its element on.
TEST(WellFormedGate, EveryPrefixIsDeclaredWhereItStands) {
    const std::string sound[] = {
        kDeclaration + "<q:Ф xmlns:q=\"urn:x\"><q:А q:Б=\"1\" xml:lang=\"ru\"/></q:Ф>",
        kDeclaration + "<Ф xmlns=\"urn:x\"><А xmlns=\"urn:x\" xmlns:z=\"urn:z\"><z:Б z:В=\"1\"/></А><А xmlns=\"\"/></Ф>",
        kDeclaration + "<Ф><z:А z:Б=\"1\" xmlns:z=\"urn:z\"/></Ф>",  // declared behind its use in the tag
        kDeclaration + "<Ф xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" p:А=\"1\" q:А=\"2\" А=\"3\"/>",
        kDeclaration + "<Ф xmlns:xml=\"http://www.w3.org/XML/1998/namespace\" xmlns=\"не URI\"/>",
    };
    for (const std::string &xml : sound) EXPECT_EQ(Refusal(xml), "") << platform::Cp1251ToUtf8(xml);
    const std::string head = kDeclaration + "<Ф xmlns:q=\"urn:x\">\r\n";  // the fault stands on line 3
    const Refused cases[] = {
        {head + "<p:А/></Ф>", "необъявленный префикс пространства имен p в имени p:А, строка 3, позиция 2"},
        {head + "<А p:Б=\"1\"/></Ф>", "необъявленный префикс пространства имен p в имени p:Б, строка 3, позиция 4"},
        {head + "<А xmlns:p=\"urn:p\"/><p:Б/></Ф>",
         "необъявленный префикс пространства имен p в имени p:Б, строка 3, позиция 22"},
        {head + "<xmlns:А/></Ф>", "необъявленный префикс пространства имен xmlns в имени xmlns:А, строка 3, позиция 2"},
        {head + "<А xmlns:p=\"\"/></Ф>", "пустое имя пространства имен в объявлении xmlns:p, строка 3, позиция 4"},
        {head + "<А xmlns:xml=\"urn:x\"/></Ф>",
         "зарезервированное пространство имен или префикс в объявлении xmlns:xml, строка 3, позиция 4"},
        {head + "<А xmlns:p=\"http://www.w3.org/2000/xmlns/\"/></Ф>",
         "зарезервированное пространство имен или префикс в объявлении xmlns:p, строка 3, позиция 4"},
        {head + "<А xmlns:p=\"urn:x\" p:Б=\"1\" q:Б=\"2\"/></Ф>", "атрибут указан дважды: q:Б, строка 3, позиция 28"},
        {head + "<q:А:Б/></Ф>", "недопустимое имя элемента, строка 3, позиция 2"},
        {head + "<А q:=\"1\"/></Ф>", "недопустимое имя атрибута, строка 3, позиция 4"},
        {head + "<?p:i?></Ф>", "недопустимое имя инструкции обработки, строка 3, позиция 3"},
    };
    ExpectRefused(cases);
    // The report read is refused as well, by its own words.
    EXPECT_EQ(platform::Cp1251ToUtf8(CheckWellFormedInputRefusal(head + "<p:А/></Ф>")),
              platform::Cp1251ToUtf8("Некорректный XML-file: необъявленный префикс пространства имен p в имени p:А, "
                                     "строка 3, позиция 2"));
}

TEST(WellFormedGate, AResultHoldsAsManyDocumentsAsItsFormWrites) {
    const std::string one = kDeclaration + "<Ф/>\r\n";
    EXPECT_EQ(Refusal(one, 2), "Сформирован некорректный XML: нет следующего документа, строка 3, позиция 1");
    EXPECT_EQ(Refusal(one + one, 2), "");
    EXPECT_EQ(Refusal(one + "<Ф/>", 2), "Сформирован некорректный XML: содержимое после корневого элемента, строка 3, позиция 1");
    EXPECT_EQ(Refusal(one + kDeclaration + "<Ф>", 2),
              "Сформирован некорректный XML: не закрыт элемент Ф, строка 4, позиция 4");
    EXPECT_EQ(Refusal(one + one + one, 2),
              "Сформирован некорректный XML: содержимое после корневого элемента, строка 5, позиция 1");
}

// --- Through the driver ------------------------------------------------------

constexpr std::string_view kNs024 = "urn:cbr-ru:rep0409024:v0.1.4.5";

// A writer that leaves an element open, as a broken body would.
void WriteUnclosed(Context &ctx, const FormDescriptor &, const FormVersion &) {
    ctx.OutputLines.Add("<Строка Код=\"1\">");
}
void WriteUnquoted(Context &ctx, const FormDescriptor &, const FormVersion &) {
    ctx.OutputLines.Add("<Строка Код=1/>");
}
void WriteSound(Context &ctx, const FormDescriptor &, const FormVersion &) {
    ctx.OutputLines.Add("<Строка Код=\"1\"/>");
}

constexpr FormVersion kUnclosed[] = {{kNs024, From(Dotted("01.01.2016")), {}, WriteUnclosed}};
constexpr FormVersion kUnquoted[] = {{kNs024, From(Dotted("01.01.2016")), {}, WriteUnquoted}};
constexpr FormVersion kSoundBody[] = {{kNs024, From(Dotted("01.01.2016")), {}, WriteSound}};

FormDescriptor Form(std::span<const FormVersion> versions) {
    return {.key = 24, .number = "024", .codeLetters = "ME", .identity = test::IdentityOf(24), .identityCode = "KME",
            .versions = versions,
            .noData = {.ftx4Section = "F1_FTX4"},
            .toXml = {.dataOpen = "<Данные>", .dataClose = "</Данные>"}};
}

TEST(WellFormedGate, ABrokenWriterGivesMinus2222NeverZero) {
    const std::string report = test::QuarnReport("KME", "0409024", kNs024, "", "01.04.2019");
    const Conversion sound = test::RunForm(Form(kSoundBody), report);
    ASSERT_EQ(sound.code, "0") << sound.message;
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(
                                     sound.result.begin(), sound.result.begin() + sound.result.find("<Строка"), '\n'));
    const FormDescriptor broken = Form(kUnclosed);
    struct Case {
        FormDescriptor form;
        std::string message;
        const FormDescriptor *behind = nullptr;
    } cases[] = {
        {Form(kUnclosed), "закрывающий тег без открывающего: Данные, строка " + std::to_string(line + 1) + ", позиция 1"},
        {Form(kUnquoted), "значение атрибута без кавычек Код, строка " + std::to_string(line) + ", позиция 13"},
        // The document behind a sound one is checked as well.
        {Form(kSoundBody), "закрывающий тег без открывающего: Данные", &broken},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunForm(c.form, report, {}, c.behind);
        EXPECT_EQ(r.code, "-2222") << c.message;
        EXPECT_TRUE(r.result.empty());
        EXPECT_TRUE(r.message.starts_with("Сформирован некорректный XML: " + c.message)) << r.message;
    }
}

// --- Against a real parser ---------------------------------------------------

#ifdef QUARNXML_HAVE_LIBXML2

// Whether the parser reads the text as XML with namespaces: well-formed,
// and without a namespace error (an unbound prefix, an empty namespace
// name), but for a namespace name that is no URI, which the reader takes as
// the text it is.
bool LibXmlReads(std::string_view xml) {
    bool namespaceError = false;
    // (the handler's parameter type differs between libxml2 versions)
    xmlSetStructuredErrorFunc(&namespaceError, [](void *data, auto *e) {
        if (e->domain == XML_FROM_NAMESPACE && e->code != XML_WAR_NS_URI && e->code != XML_WAR_NS_URI_RELATIVE &&
            e->level >= XML_ERR_ERROR)
            *static_cast<bool *>(data) = true;
    });
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "gate.xml", nullptr, XML_PARSE_NONET);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (doc) xmlFreeDoc(doc);
    return doc != nullptr && !namespaceError;
}

// Every byte as the first and as a later character of a name.
TEST(WellFormedGate, NameBytesAreTheParsersWindows1251NameCharacters) {
    for (int b = 1; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        const std::string ch(1, static_cast<char>(c));
        if (ch == ">" || ch == "/" || ch == "\t" || ch == "\n" || ch == "\r" || ch == " ") continue;
        EXPECT_EQ(LibXmlReads(kDeclaration + "<" + ch + "А/>"), IsXmlNameStartByte(c)) << "byte " << b;
        EXPECT_EQ(LibXmlReads(kDeclaration + "<А" + ch + "/>"), IsXmlNameByte(c)) << "byte " << b;
    }
}

// Every byte of a document of every construct, replaced by each byte value
// or left out: the gate and the parser agree on every variant.
TEST(WellFormedGate, AgreesWithTheParserOnEveryOneByteChange) {
    int refused = 0, variants = 0;
    const std::size_t rootEnd = kSound.find("</Ф0409212 >") + std::string_view("</Ф0409212 >").size();
    for (std::size_t i = kDeclaration.size(); i < kSound.size(); ++i) {
        std::string changed = kSound;
        for (int b = -1; b < 256; ++b) {
            // The high half by its kinds of byte: a Cyrillic letter, "€",
            // "·", "№", a no-break space, the unused 0x98.
            if (b > 0x80 && b < 0xFF && b != 0x88 && b != 0x98 && b != 0xA0 && b != 0xB7 && b != 0xB9 && b != 0xC0)
                continue;
            // Behind the root libxml2 takes a zero or undecodable byte for the
            // input's end, where the gate refuses it.
            if (i >= rootEnd && (b == 0 || b == 0x98)) continue;
            if (b < 0)
                changed = kSound.substr(0, i) + kSound.substr(i + 1);
            else
                changed = kSound, changed[i] = static_cast<char>(b);
            const bool passes = Refusal(changed).empty();
            ASSERT_EQ(passes, LibXmlReads(changed)) << "byte " << i << " as " << b << ":\n" << test::ShowBreaks(changed);
            refused += !passes;
            ++variants;
        }
    }
    EXPECT_GT(refused, variants / 4);
}

// The regulator's files and every result of the corpus: the gate reads them
// as the parser does. A file with a DOCTYPE is left out: the reader passes
// over one, the gate refuses it in a result.
TEST(WellFormedGate, AgreesWithTheParserOnEveryCorpusXml) {
    int checked = 0;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        std::vector<std::string> docs;
        if (c.xml && c.input.find("<!DOCTYPE") == std::string::npos) docs.push_back(c.input);
        const Conversion r = test::RunConversion(c.input);
        if (!c.xml && r.code == "0")
            for (std::string_view doc : test::XmlDocuments(r.result)) docs.emplace_back(doc);
        for (const std::string &doc : docs) {
            EXPECT_EQ(Refusal(doc).empty(), LibXmlReads(doc)) << c.name << ": " << Refusal(doc);
            ++checked;
        }
    }
    EXPECT_GT(checked, 500);
}

#endif

}  // namespace
}  // namespace quarnxml
