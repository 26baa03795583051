#include "bench/report_gen.h"

#include <initializer_list>
#include <string_view>
#include <tuple>
#include <vector>

#include "forms/800I/groups.h"
#include "forms/800I/row_codes.h"

namespace quarnxml::bench {
namespace {

constexpr std::string_view kRekw =
    "BEGIN_FORM REKW FULL\r\n"
    "\"BNK_VID_ORG\",\"1\"\r\n\"BNK_KOD_KP\",\"45\"\r\n\"BNK_MNSNUM\",\"1027700000000\"\r\n"
    "\"BNK_REGN\",\"0012\"\r\n\"BNK_FILN\",\"0000\"\r\n\"BNK_BIK\",\"044525000\"\r\n"
    "\"BNK_SNAME\",\"АО ~^Банк Пример~^\"\r\n\"BNK_ADRF\",\"г. Москва, ул. Примерная, д. 1\"\r\n"
    "\"BNK_OKPO\",\"12345678\"\r\n\"BNK_SOATO\",\"45286560000\"\r\n"
    "\"BNK_RUKDLG\",\"Председатель Правления\"\r\n\"BNK_RUK_FIO\",\"Иванов И.И.\"\r\n"
    "\"REP_OI_DOLG\",\"Экономист\"\r\n\"REP_OI_FIO\",\"Сидоров С.С.\"\r\n\"REP_OI_PHONE\",\"(495) 123-45-67\"\r\n"
    "END_FORM REKW 0\r\n";

std::string Frame(std::string_view letters, std::string_view form, std::string_view ns) {
    const std::string l(letters), f(form);
    return "BEGIN_FORM SOD_" + l + " FULL\r\n\"" + f + "\",\"" + f + "\",\"" + std::string(ns) +
           "\",\"ОЭС\",\"Отчет\",\"квартальная\",\"QUARN\",\"1.0\",\"01.01.2016\",\"4.17\",\"01.12.2018\",\"\","
           "\"1A2B3C4D-0000-1111-2222-333344445555\",\"R\",\"\"\r\nEND_FORM SOD_" + l +
           " 0\r\nBEGIN_FORM OED_" + l + " FULL\r\n\"OKUD\",\"" + f + "\"\r\nEND_FORM OED_" + l +
           " 0\r\nBEGIN_FORM K" + l + "_PROT FULL\r\nEND_FORM K" + l + "_PROT 0\r\nEND_REPORT 0\r\n";
}

std::string N(int i) { return std::to_string(i); }

}  // namespace

std::string Report024Text(int lines) {
    std::string r = "BEGIN_REPORT KME 01.01.2019 10.01.2019 12:30 01.01.2016 0012/0000 АО Банк Пример\r\n";
    r.reserve(static_cast<std::size_t>(lines) * 230 + 4096);
    r += kRekw;
    r += "BEGIN_FORM F024P FULL\r\n\"1 Изменение сведений об аудиторской организации\"\r\nEND_FORM F024P 0\r\n";
    r += "BEGIN_FORM F024B FULL\r\n";
    for (int i = 0, auditor = 1; i < lines; ++auditor) {
        const std::string group = N(auditor % 5 + 1);
        r += "\"" + N(auditor) + "\",\"ООО Аудит " + N(auditor) + "\",\"\",\"10277" + N(1000000 + auditor) +
             "\",\"г. Москва, ул. Лесная, д. " + N(auditor % 100) + "\",\"г. Москва\",\"01.02.2010\",\"СРО ААС\","
             "\"12345\",\"11606000000\",\"\",\"Годовая\",\"12 договор\",\"2018\",\"01.02.2018\",\"01.03.2018\","
             "\"31.03.2018\",\"по договору № " + N(auditor) + "\",\"" + group + "\",\"1\",\"\"\r\n";
        if (++i < lines && auditor % 2 == 0) {
            r += "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"2019\",\"\",\"\",\"\",\"\",\"" +
                 group + "\",\"0\",\"1\"\r\n";
            ++i;
        }
    }
    r += "END_FORM F024B 0\r\n";
    r += Frame("ME", "0409024", "urn:cbr-ru:rep0409024:v0.1.4.5");
    return r;
}

std::string Report708Text(int lines) {
    std::string r = "BEGIN_REPORT KDP 01.04.2019 05.04.2019 09:15 01.01.2016 0012/0000 АО Банк Пример\r\n";
    r.reserve(static_cast<std::size_t>(lines) * 110 + 4096);
    r += kRekw;
    r += "BEGIN_FORM F708_01 FULL\r\n\"Признак представления отчета\",\"1\",\"\",\"\",\"П\",\"1\",\"1\",\"\"\r\n"
         "\"Контролер\",\"\",\"Кузнецов К.К.\",\"Контролер ПУРЦБ\",\"Л\",\"1\",\"2\",\"\"\r\nEND_FORM F708_01 0\r\n";
    r += "BEGIN_FORM F708_02 FULL\r\n\"1\",\"045-12345-100000\",\"\",\"\",\"\",\"L\",\"1\",\"1\",\"\"\r\n"
         "\"\",\"\",\"1\",\"15.03.2011\",\"НАУФОР\",\"S\",\"2\",\"1\",\"\"\r\nEND_FORM F708_02 0\r\n";
    r += "BEGIN_FORM F708 FULL\r\n";
    for (int i = 0, worker = 1; i < lines; ++worker) {
        const bool head = worker == 1;
        r += "\"" + N(worker) + "\",\"Смирнов\",\"Алексей\",\"Петрович\",\"7701" + N(10000000 + worker) +
             "\",\"\",\"паспорт 4500 " + N(100000 + worker % 900000) + "\",\"Специалист\",\"\",\"\",\"\",\"\",\"\",\"\","
             "\"\",\"\",\"\",\"\",\"" + (head ? "ИР\",\"1" : "ИС\",\"5") + "\",\"1\",\"\"\r\n";
        if (++i >= lines) break;
        r += "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1\",\"АА\",\"0" + N(worker) + "\",\"20.05.2015\",\"1.0\",\"\","
             "\"\",\"\",\"\",\"\",\"" + (head ? "АР\",\"2" : "АС\",\"6") + "\",\"1\",\"\"\r\n";
        if (++i >= lines) break;
        r += "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1\",\"Брокерская\",\"\",\"\",\"\",\"" +
             std::string(head ? "ФР\",\"3" : "ФС\",\"7") + "\",\"1\",\"\"\r\n";
        ++i;
    }
    r += "END_FORM F708 0\r\n";
    r += Frame("DP", "0409708", "urn:cbr-ru:rep0409708:v0.1.4.5");
    return r;
}

std::string ReportUP4Text(int lines) {
    std::string r = "BEGIN_REPORT KGJ 01.04.2019 05.04.2019 09:15 01.01.2016 0012/0000 АО Банк Пример\r\n";
    r.reserve(static_cast<std::size_t>(lines) * 120 + 4096);
    r += kRekw;
    r += "BEGIN_FORM UP4A FULL\r\n";
    for (int i = 0, creditor = 1; i < lines; ++creditor)
        for (int obligation = 1; obligation <= 3 && i < lines; ++obligation, ++i)
            r += obligation == 1 ? "\"" + N(creditor) + "\",\"5\",\"ООО Кредитор " + N(creditor) + "\",\"77" +
                                       N(10000000 + creditor) + "\",\"\",\"1\",\"2\",\"\",\"" + N(500 * creditor) +
                                       "\",\"01.06.2019\",\"15.04.2019\",\"30.06.2019\",\"1\",\"1\",\"\"\r\n"
                                 : "\"\",\"K\",\"\",\"\",\"\",\"" + N(obligation) + "\",\"1\",\"Прочее\",\"" +
                                       N(100 * obligation) + "\",\"\",\"\",\"\",\"1\",\"0\",\"1\"\r\n";
    r += "END_FORM UP4A 0\r\n";
    r += Frame("GJ", "UP4", "urn:cbr-ru:repUP4:v1.1.4.5");
    return r;
}

std::string ReportUP5BText(int lines) {
    constexpr int kRows = 16, kBlock = kRows + 1, kBlocks = 100, kPerBorrower = kBlock * kBlocks;
    const int borrowers = (lines + kPerBorrower - 1) / kPerBorrower;
    std::string r = "BEGIN_REPORT KWL 01.10.2016 05.04.2019 09:15 01.01.2016 0012/0000 АО Банк Пример\r\n";
    r.reserve(static_cast<std::size_t>(lines) * 130 + static_cast<std::size_t>(borrowers) * 200 + 4096);
    r += kRekw;
    r += "BEGIN_FORM UP5_11 FULL\r\n";
    for (int b = 1; b <= borrowers; ++b)
        r += "\"" + N(b) + "\",\"ООО Заемщик " + N(b) + "\",\"1\",\"10277" + N(1000000 + b) +
             "\",\"\",\"15.03.2010\",\"2010\",\"05.2016\",\"2016\",\"1000\",\"900\",\"01\",\"Выручка\",\"1\","
             "\"01.02.2005\",\"0\",\"А\",\"1\",\"1\",\"\"\r\n";
    r += "END_FORM UP5_11 0\r\nBEGIN_FORM UP5_21 FULL\r\n";
    for (int i = 0; i < lines; ++i) {
        const int b = i / kPerBorrower + 1, row = i % kBlock, block = i % kPerBorrower / kBlock + 1;
        if (row == kRows) {
            r += "\"" + N(b) + "\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"7" + N(block) +
                 "\",\"\",\"8" + N(block) + "\",\"01.10.2016\",\"56\",\"2\",\"1\",\"\"\r\n";
            continue;
        }
        const int k = row + 1;
        const std::string n = (k < 10 ? "0" : "") + N(k), first = k == 1 ? N(b) : "";
        r += "\"" + first + "\",\"A" + n + "\",\"1" + n + "\",\"A" + n + "\",\"2" + n + "\",\"P" + n + "\",\"3" + n +
             "\",\"P" + n + "\",\"4" + n + "\",\"" + (k == 1 ? N(block) + "\",\"4000" : "\",\"") + "\",\"R" + n +
             "\",\"5" + n + "\",\"R" + n + "\",\"6" + n + "\",\"" + (k == 1 ? "01.07.2016" : "") + "\",\"" + n +
             "\",\"1\",\"" + N(k) + "\",\"\"\r\n";
    }
    r += "END_FORM UP5_21 0\r\nBEGIN_FORM UP5_31 FULL\r\n";
    for (int b = 1; b <= borrowers; ++b)
        r += "\"" + N(b) + "\",\"1\",\"01\",\"100\",\"01.12.2016\",\"Кредит\",\"A\",\"1\",\"1\",\"\"\r\n";
    r += "END_FORM UP5_31 0\r\n";
    r += Frame("WL", "UP5B", "urn:cbr-ru:repUP5B:v1.1.4.5");
    return r;
}

std::string Report708Xml(int records) {
    // Records of the frame: the root, Составитель, Руководитель, Исполнитель,
    // the data element and ИнфПК.
    constexpr int kFrameRecords = 6;
    const int rows = records > kFrameRecords ? records - kFrameRecords : 0;
    const int workers = rows / 3, licences = rows - 3 * workers;
    std::string r =
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
        "<Ф0409708 xmlns=\"urn:cbr-ru:rep0409708:v0.1.4.5\" УникИдОЭС=\"1A2B3C4D-0000-1111-2222-333344445555\" "
        "ВидОЭС=\"ОЭС\" КодФормы=\"0409708\" ОКУД=\"0409708\" ОтчДата=\"2019-04-01\" ВидОтчета=\"Отчет\" "
        "Периодичность=\"квартальная\" ДатаВремяФормирования=\"2019-04-05T09:15:00\">\r\n"
        "<Составитель ВидОрг=\"КО\" КодОрг=\"12\" КодТУ=\"45\" БИК=\"044525000\" ОКАТО=\"45286560000\" "
        "ОКПО=\"12345678\" ОГРН=\"1027700000000\" СокрНаимен=\"АО &quot;Банк Пример&quot;\" "
        "Адрес=\"г. Москва\" ДатаПодписания=\"2019-04-05\" >\r\n"
        "<Руководитель Должность=\"Председатель Правления\" ФИО=\"Иванов И.И.\"/>\r\n"
        "<Исполнитель Должность=\"Экономист\" ФИО=\"Сидоров С.С.\" Телефон=\"(495) 123-45-67\"/>\r\n"
        "</Составитель>\r\n<Данные708  Ид=\"1\">\r\n";
    r.reserve(static_cast<std::size_t>(rows) * 150 + 4096);
    if (licences > 0) {
        r += "<Данные_Лицензий>\r\n";
        for (int i = 1; i <= licences; ++i)
            r += "<Лицензии Номер_ПП=\"" + N(i) + "\" Номер_лицензии=\"045-12345-10000" + N(i) + "\" />\r\n";
        r += "</Данные_Лицензий>\r\n";
    }
    if (workers > 0) {
        r += "<Данные_Работников>\r\n";
        for (int w = 1; w <= workers; ++w)
            r += "<Работники Номер_Работника=\"" + N(w) + "\" Руководитель=\"" + (w == 1 ? "Да" : "Нет") +
                 "\" Фамилия=\"Смирнов\" Имя=\"Алексей\" Документ=\"паспорт 4500 " + N(100000 + w % 900000) +
                 "\" Должность=\"Специалист\" />\r\n";
        r += "</Данные_Работников>\r\n<Данные_Аттестатов>\r\n";
        for (int w = 1; w <= workers; ++w)
            r += "<Аттестаты Номер_ПП=\"" + N(w) + "\" Номер_Работника=\"" + N(w) + "\" Руководитель=\"" +
                 (w == 1 ? "Да" : "Нет") + "\" НомерАтт=\"0" + N(w) +
                 "\" Серия=\"АА\" Дата_присвоения=\"2015-05-20\" Квалификация=\"1.0\" />\r\n";
        r += "</Данные_Аттестатов>\r\n<Данные_функций>\r\n";
        for (int w = 1; w <= workers; ++w)
            r += "<Функции Номер_ПП=\"" + N(w) + "\" Номер_Работника=\"" + N(w) + "\" Руководитель=\"" +
                 (w == 1 ? "Да" : "Нет") + "\" Функция=\"Брокерская\" />\r\n";
        r += "</Данные_функций>\r\n";
    }
    r += "</Данные708 >\r\n<ИнфПК ИмяПК=\"QUARN\" НомерВерсииМета=\"1.0\" ДатаВерсииМета=\"2016-01-01\" "
         "НомерВерсииПК=\"4.17\" ДатаВерсииПК=\"2018-12-01\" />\r\n</Ф0409708>\r\n";
    return r;
}

std::string Report250Text(int territories) {
    constexpr int kSystems = 20;
    std::string r = "BEGIN_REPORT KAZ 01.04.2023 05.04.2023 09:15 01.04.2023 0012/0000 АО Банк Пример\r\n";
    r.reserve(static_cast<std::size_t>(territories) * 50000 + 4096);
    r += kRekw;
    // A line of `head`, `count` figures (the first ten filled) and `tags`.
    auto line = [&](std::initializer_list<std::string_view> head, int count, int seed,
                    std::initializer_list<std::string_view> tags) {
        std::string l;
        auto add = [&](std::string_view v) {
            l += l.empty() ? "\"" : ",\"";
            l += v;
            l += '"';
        };
        for (std::string_view v : head) add(v);
        for (int k = 0; k < count; ++k) add(k < 10 ? N(seed * 7 + k) : "");
        for (std::string_view v : tags) add(v);
        r += l + "\r\n";
    };
    // Territories in descending code order, which the writer sorts.
    auto code = [&](int t) { return N(10000 + territories - t); };
    r += "BEGIN_FORM F250_1 FULL\r\n";
    for (int t = 1; t <= territories; ++t) {
        const std::string c = code(t);
        line({N(t), c, "", "", ""}, 25, 0, {"", "", "1", "1", ""});
        for (const auto &[type, rows, total, label] :
             {std::tuple{"1", "2", "3", "Физические лица."}, std::tuple{"2", "4", "5", "Юридические лица."}}) {
            for (int p = 1; p <= kSystems; ++p) {
                const std::string ps = N(p);
                line({"", c, label, ps, "Система " + ps}, 25, t + p, {"0", type, rows, "1", ""});
                line({"", c, "", ps, "расчетные карты"}, 25, t + p + 1, {"1", type, rows, "2", ""});
                line({"", c, "", ps, "кредитные карты"}, 25, t + p + 2, {"2", type, rows, "3", ""});
            }
            line({"", c, "", "", "Итого"}, 25, t, {"", type, total, "1", ""});
        }
        line({"", c, "", "", "Итого по территории"}, 25, t, {"0", "", "6", "1", ""});
        line({"", c, "", "", "расчетные карты"}, 25, t + 1, {"1", "", "6", "2", ""});
        line({"", c, "", "", "кредитные карты"}, 25, t + 2, {"2", "", "6", "3", ""});
    }
    line({"", "", "", "", "Итого по КО"}, 25, 1, {"0", "", "7", "1", ""});
    line({"", "", "", "", "расчетные карты"}, 25, 2, {"1", "", "7", "2", ""});
    line({"", "", "", "", "кредитные карты"}, 25, 3, {"2", "", "7", "3", ""});
    r += "END_FORM F250_1 0\r\nBEGIN_FORM F250_2 FULL\r\n";
    for (int t = 1; t <= territories; ++t) {
        const std::string c = code(t);
        line({N(t), c, "", "1", "Система 1"}, 12, t, {"1", "1", ""});
        for (int p = 2; p <= kSystems; ++p) line({"", c, "", N(p), "Система " + N(p)}, 12, t + p, {"1", "0", "1"});
        line({"", c, "", "", "Итого по территории"}, 12, t, {"1", "2", ""});
    }
    line({"", "", "", "", "Итого по кредитной организации"}, 12, 1, {"2", "1", ""});
    r += "END_FORM F250_2 0\r\nBEGIN_FORM F250_3 FULL\r\n";
    for (int t = 1; t <= territories; ++t) {
        const std::string c = code(t);
        line({N(t), c, "", "", ""}, 18, 0, {"", "1", "1", ""});
        for (int p = 1; p <= kSystems; ++p)
            line({"", c, p == 1 ? "Подраздел 1." : "", N(p), "Система " + N(p)}, 18, t + p,
                 {"1", "2", p == 1 ? "1" : "0", p == 1 ? "" : "1"});
        line({"", c, "", "", "Итого по подразделу 1"}, 18, t, {"1", "2", "2", ""});
        line({"", c, "", "", "Итого по территории"}, 18, t, {"", "5", "1", ""});
    }
    line({"", "", "", "", "Итого по кредитной организации"}, 18, 1, {"", "7", "1", ""});
    r += "END_FORM F250_3 0\r\nBEGIN_FORM F250_FTX4 FULL\r\nEND_FORM F250_FTX4 0\r\n";
    r += Frame("AZ", "0409250", "urn:cbr-ru:rep0409250:v4.0.4.5");
    return r;
}

std::string Report250Xml(int territories) {
    std::string r =
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
        "<Ф0409250 xmlns=\"urn:cbr-ru:rep0409250:v4.0.4.5\" УникИдОЭС=\"1A2B3C4D-0000-1111-2222-333344445555\" "
        "ВидОЭС=\"ОЭС\" КодФормы=\"0409250\" ОКУД=\"0409250\" ОтчДата=\"2023-04-01\" ВидОтчета=\"Отчет КО(Ф)\" "
        "Периодичность=\"квартальная\" ДатаВремяФормирования=\"2023-04-05T09:15:00\">\r\n"
        "<Составитель ВидОрг=\"КО\" КодОрг=\"12\" КодТУ=\"45\" БИК=\"044525000\" ОКАТО=\"45286560000\" "
        "ОКПО=\"12345678\" ОГРН=\"1027700000000\" СокрНаимен=\"Банк\" ДатаПодписания=\"2023-04-05\" >\r\n"
        "<Руководитель Должность=\"Председатель Правления\" ФИО=\"Иванов И.И.\"/>\r\n"
        "</Составитель>\r\n<Данные250 Ид=\"1\">\r\n";
    r.reserve(static_cast<std::size_t>(territories) * 6000 + 4096);
    // Ten figures of a section's columns, in the order the text direction writes them.
    auto figures = [](std::string_view stem, int last, int seed) {
        std::string a;
        for (int k = 4; k < 14 && k <= last; ++k) a += " " + std::string(stem) + N(k) + "=\"" + N(seed * 7 + k) + "\"";
        return a;
    };
    auto card = [&](std::string_view element, int seed) { return "<" + std::string(element) + figures("Р1_Графа", 28, seed) + "/>\r\n"; };
    auto ps = [&](std::string_view code, int seed) {
        return "<КодПС КодПС=\"" + std::string(code) + "\" НаимПС=\"Система " + std::string(code) + "\"" +
               figures("Р1_Графа", 28, seed) + ">\r\n" + card("РАСЧ", seed + 1) + card("КРЕДИТ", seed + 2) + "</КодПС>\r\n";
    };
    auto code = [](int t) { return N(10000 + t); };
    r += "<Раздел1>\r\n";
    for (int t = 1; t <= territories; ++t) {
        r += "<ОКАТО5 ОКАТО5=\"" + code(t) + "\">\r\n<ФЛ" + figures("Р1_Графа", 28, t) + ">\r\n" + ps("01", t) +
             ps("02", t + 3) + "</ФЛ>\r\n<ЮЛ" + figures("Р1_Графа", 28, t + 5) + ">\r\n" + ps("01", t + 6) +
             "</ЮЛ>\r\n</ОКАТО5>\r\n";
    }
    r += "</Раздел1>\r\n<Раздел1_Итого_КО_по_ОКАТО>\r\n";
    for (int t = 1; t <= territories; ++t)
        r += "<ОКАТО5 ОКАТО5=\"" + code(t) + "\"" + figures("Р1_Графа", 28, t) + ">\r\n" + card("РАСЧ", t) +
             card("КРЕДИТ", t) + "</ОКАТО5>\r\n";
    r += "</Раздел1_Итого_КО_по_ОКАТО>\r\n<Раздел1_Итого_КО_по_видам_карт>\r\n" + card("РАСЧ", 1) + card("КРЕДИТ", 2) +
         "</Раздел1_Итого_КО_по_видам_карт>\r\n<Раздел1_Итого_КО>\r\n" + card("Раздел_ИтогоКО", 3) +
         "</Раздел1_Итого_КО>\r\n<Раздел2>\r\n";
    for (int t = 1; t <= territories; ++t)
        r += "<ОКАТО5 ОКАТО5=\"" + code(t) + "\"" + figures("Р2_Графа", 15, t) + ">\r\n<КодПС КодПС=\"01\" НаимПС=\"Система 01\"" +
             figures("Р2_Графа", 15, t + 1) + "/>\r\n<КодПС КодПС=\"02\" НаимПС=\"Система 02\"" +
             figures("Р2_Графа", 15, t + 2) + "/>\r\n</ОКАТО5>\r\n";
    r += "</Раздел2>\r\n<Раздел2_Итого_КО>\r\n<Раздел_ИтогоКО" + figures("Р2_Графа", 15, 1) +
         "/>\r\n</Раздел2_Итого_КО>\r\n<Раздел3_П1-3>\r\n";
    for (int t = 1; t <= territories; ++t) {
        r += "<ОКАТО5 ОКАТО5=\"" + code(t) + "\"" + figures("Р3_Графа", 21, t) + ">\r\n";
        for (const char *sub : {"Подраздел1", "Подраздел2"})
            r += "<ПодразделРаздела3 ПодразделРаздела3=\"" + std::string(sub) + "\"" + figures("Р3_Графа", 21, t) +
                 ">\r\n<КодПС КодПС=\"01\" НаимПС=\"Система 01\"" + figures("Р3_Графа", 21, t + 1) +
                 "/>\r\n</ПодразделРаздела3>\r\n";
        r += "</ОКАТО5>\r\n";
    }
    r += "</Раздел3_П1-3>\r\n<Раздел3_Итого_КО>\r\n<Раздел_ИтогоКО" + figures("Р3_Графа", 21, 1) +
         "/>\r\n</Раздел3_Итого_КО>\r\n</Данные250>\r\n<ИнфПК ИмяПК=\"QUARN\" НомерВерсииМета=\"4.0.4.5\" "
         "ДатаВерсииМета=\"2023-04-01\" НомерВерсииПК=\"4.17\" ДатаВерсииПК=\"2018-12-01\" />\r\n</Ф0409250>\r\n";
    return r;
}

std::string Report800IXml(int participants) {
    using namespace quarnxml::form800i;
    std::string r =
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
        "<Ф800I xmlns=\"urn:cbr-ru:rep800I:v0.1.4.5\" УникИдОЭС=\"1A2B3C4D-0000-1111-2222-333344445555\" "
        "ВидОЭС=\"ОЭС\" КодФормы=\"800I\" ОКУД=\"0409802\" ОтчДата=\"2019-04-01\" ВидОтчета=\"регулярный отчет\" "
        "Периодичность=\"квартальная\" ДатаВремяФормирования=\"2019-04-05T09:15:00\">\r\n"
        "<Составитель ВидОрг=\"КО\" КодОрг=\"12\" КодТУ=\"45\" БИК=\"044525000\" ОКАТО=\"45286560000\" "
        "ОКПО=\"12345678\" ОГРН=\"1027700000000\" СокрНаимен=\"Банк\" ДатаПодписания=\"2019-04-05\" >\r\n"
        "<Руководитель Должность=\"Председатель Правления\" ФИО=\"Иванов И.И.\"/>\r\n"
        "</Составитель>\r\n<Данные800I ИД=\"1\" ПояснитПрим=\"Пояснение\">\r\n<НаимУчастников>\r\n";
    r.reserve(static_cast<std::size_t>(participants) * 400 * 70 + 4096);
    auto category = [](int p) { return p == 0 ? std::string("0") : std::string(kGroups[static_cast<std::size_t>(p % 6)].category); };
    for (int p = 0; p < participants; ++p)
        r += "<Участник НомерОрганизации=\"" + N(p) + "\" КатегорияГруппы=\"" + category(p) +
             "\" ПолноеНаим=\"Участник " + N(p) + "\"/>\r\n";
    r += "</НаимУчастников>\r\n<Ф805>\r\n";
    std::vector<std::string_view> s3;
    for (const Row805s3 &row : kRows805Section3)
        if (!row.xml.empty()) s3.push_back(row.xml);
    const std::vector<std::string_view> sections[] = {
        {std::begin(kRows805Section1), std::end(kRows805Section1)},
        {std::begin(kRows805Section2), std::end(kRows805Section2)},
        s3,
    };
    for (int s = 0; s < 3; ++s) {
        r += "<РазделДанные НомерРаздела=\"" + N(s + 1) + "\">\r\n";
        int k = 0;
        for (std::string_view code : sections[s]) {
            ++k;
            r += "<СтрокаДанные КодСтроки=\"" + std::string(code) + "\" КонсКорр=\"" + N(k) + "\" Итого=\"" +
                 N(k * 10) + "\">\r\n";
            for (int p = 0; p < participants; ++p)
                r += "<Участник НомерОрганизации=\"" + N(p) + "\" Значение=\"" + N(p * 3 + k) + "\"/>\r\n";
            r += "</СтрокаДанные>\r\n";
        }
        r += "</РазделДанные>\r\n";
    }
    r += "</Ф805>\r\n<Ф805_Гр>\r\n";
    for (int s = 0; s < 3; ++s) {
        r += "<РазделДанные НомерРаздела=\"" + N(s + 1) + "\">\r\n";
        for (const Group &g : kGroups) {
            r += "<Данные КатегорияГруппы=\"" + std::string(g.category) + "\">\r\n";
            int k = 0;
            for (std::string_view code : sections[s])
                r += "<СтрокаДанные КодСтроки=\"" + std::string(code) + "\" Значение=\"" + N(++k) + "\"/>\r\n";
            r += "</Данные>\r\n";
        }
        r += "</РазделДанные>\r\n";
    }
    r += "</Ф805_Гр>\r\n</Данные800I>\r\n<ИнфПК ИмяПК=\"QUARN\" НомерВерсииМета=\"1.0\" "
         "ДатаВерсииМета=\"2016-01-01\" НомерВерсииПК=\"4.17\" ДатаВерсииПК=\"2018-12-01\" />\r\n</Ф800I>\r\n";
    return r;
}

}  // namespace quarnxml::bench
