#include <gtest/gtest.h>

#include <string>

#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409406 {
namespace {

std::string Report(std::string_view data) {
    return test::XmlReport("Ф0409406",
                           "xmlns=\"urn:cbr-ru:rep0409406:v1.0.4.5\" ОтчДата=\"2017-03-01\" ВидОтчета=\"Основной\" "
                           "Периодичность=\"месячная\"",
                           "<Данные406 Ид=\"1\">\r\n" + std::string(data) + "</Данные406>\r\n");
}

// Every record and the filial counts come back from the text report whole:
// each rule of the record table read back as it was written.
TEST(Form0409406, XmlToTextToXmlKeepsEveryRecordAndTheFilialCounts) {
    const std::string xml = Report(
        "<КоличествоФил><КолФилКО КолФил=\"7\" КолФилВкл=\"2\" ПризнНулПоказ=\"0\"/></КоличествоФил>\r\n<Раздел>\r\n"
        "<Запись РегнКОФил=\"12/3\" НомЗаписи=\"1\" ДатаОпер=\"2017-02-28\" КодОпер=\"20100\" Описание=\"a &amp; b\" "
        "КодВал=\"840\" ПлатежНерезид=\"10.5\" БИК=\"044525000\" СВИФТ=\"ABCDEFGHXYZ\" КодСтрБНрзд=\"276\" "
        "НаимРез=\"АО Р\" ВидРез=\"ЮРЛИЦО\" КодРез=\"77/01\" ПокупПрод=\"Продажа\" НаимНерез=\"N\" КодНерез=\"9\" "
        "КодТипаНерез=\"1\" КодВидаКонтр=\"2\" ТипКонтр=\"3\" Прим15=\"x\" Прим16=\"y\" Прим=\"z\"/>\r\n"
        "<Запись РегнКОФил=\"12\" НомЗаписи=\"2\" ДатаОпер=\"2017-02-01\" СВИФТ=\"ABCD\" ВидРез=\"ФИЗЛИЦО\"/>\r\n"
        "<Запись РегнКОФил=\"12\" НомЗаписи=\"3\" ДатаОпер=\"2017-02-02\" ВидРез=\"7\" ПокупПрод=\"Покупка\"/>\r\n"
        "</Раздел>\r\n");
    test::Trip trip;
    ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(xml, trip));
    const auto before = test::XmlDataElements(xml);
    EXPECT_EQ(before.size(), 7u);  // Данные406, КоличествоФил, КолФилКО, Раздел and three Запись
    EXPECT_EQ(test::XmlDataElements(trip.back), before);
}

}  // namespace
}  // namespace quarnxml::form0409406
