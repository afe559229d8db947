// SPDX-License-Identifier: GPL-3.0-or-later
// Where the archive lives: the addresses of a server archive as sondrel-cli and the settings
// window give them.

#include "archive/polaczenie.h"

#include <gtest/gtest.h>

using namespace sondrel;

TEST(AdresArchiwum, AdresySerweraIIchOdmowy) {
    const struct {
        const char* adres;
        const char* host;
        int port;
        const char* baza;
        const char* uzytkownik;
        const char* opis; // empty: refused
    } przypadki[] = {
        {"postgresql://anna@szkola.lan:5433/archiwum", "szkola.lan", 5433, "archiwum", "anna",
         "anna@szkola.lan:5433/archiwum"},
        {"postgres://anna@/archiwum?host=/run/postgresql", "/run/postgresql", 0, "archiwum", "anna",
         "anna@localhost/archiwum (gniazdo /run/postgresql)"},
        {"postgresql://127.0.0.1/arch%C5%BCiwum?sslmode=require&user=j%20k", "127.0.0.1", 0,
         "archżiwum", "j k", "j k@127.0.0.1/archżiwum"},
        {"postgresql://[::1]:6000/a", "::1", 6000, "a", "", "::1:6000/a"},
        {"postgresql://anna:tajne@szkola/archiwum", "", 0, "", "", ""},
        {"postgresql://anna@szkola/archiwum?password=tajne", "", 0, "", "", ""},
        {"postgresql://szkola:99999/archiwum", "", 0, "", "", ""},
        {"postgresql://szkola/", "", 0, "", "", ""},
        {"postgresql://a,b/archiwum", "", 0, "", "", ""},
        {"postgresql://szkola/archiwum?cos=1", "", 0, "", "", ""},
    };
    for (const auto& p : przypadki) {
        QString blad;
        const auto a = RozbierzAdresSerwera(QString::fromUtf8(p.adres), blad);
        if (!*p.opis) {
            EXPECT_FALSE(a) << p.adres;
            EXPECT_TRUE(blad.startsWith(QStringLiteral("Błędny adres archiwum na serwerze: ")));
            EXPECT_FALSE(blad.contains(QStringLiteral("tajne"))) << blad.toStdString();
            continue;
        }
        ASSERT_TRUE(a) << p.adres << ": " << blad.toStdString();
        EXPECT_EQ(a->Host, QString::fromUtf8(p.host)) << p.adres;
        EXPECT_EQ(a->Port, p.port) << p.adres;
        EXPECT_EQ(a->Baza, QString::fromUtf8(p.baza)) << p.adres;
        EXPECT_EQ(a->Uzytkownik, QString::fromUtf8(p.uzytkownik)) << p.adres;
        EXPECT_EQ(a->Opis(), QString::fromUtf8(p.opis)) << p.adres;
        // A connection attempt always has a timeout.
        EXPECT_TRUE(std::any_of(a->Parametry.begin(), a->Parametry.end(),
                                [](const auto& k) { return k.first == u"connect_timeout"; }));
    }
    EXPECT_FALSE(JestAdresemSerwera(QStringLiteral("/home/anna/Archiwum.sqlite")));
}

TEST(AdresArchiwum, UstawieniaOknaDoAdresuIZPowrotem) {
    const UstawieniaArchiwum przypadki[] = {
        {true, QStringLiteral("szkoła.lan"), 5432, QStringLiteral("archiwum analiz"),
         QStringLiteral("anna"), QStringLiteral("require")},
        {true, QStringLiteral("/run/postgresql"), 5433, QStringLiteral("a"), QString(), QString()},
        {true, QStringLiteral("::1"), 6000, QStringLiteral("a"), QStringLiteral("b"), QString()},
    };
    for (const UstawieniaArchiwum& u : przypadki) {
        const QString adres = AdresArchiwum(u, QStringLiteral("/plik.sqlite"));
        EXPECT_TRUE(JestAdresemSerwera(adres)) << adres.toStdString();
        EXPECT_EQ(UstawieniaZAdresu(adres), u) << adres.toStdString();
    }
    // This computer: the file, and a file path reads back as this computer.
    EXPECT_EQ(AdresArchiwum({}, QStringLiteral("/plik.sqlite")), QStringLiteral("/plik.sqlite"));
    EXPECT_FALSE(UstawieniaZAdresu(QStringLiteral("/plik.sqlite")).Serwer);
}
