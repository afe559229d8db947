// SPDX-License-Identifier: GPL-3.0-or-later
// Where the archive lives: the addresses of a server archive as sondrel-cli and the settings
// window give them.

#include "archive/polaczenie.h"

#include "archive/archiwum.h"

#include <QDir>
#include <QTemporaryDir>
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

TEST(AdresArchiwum, SchematWKazdejWielkosciLiterIPomylkiNieSaSciezkami) {
    // What looks like an address is never a file path: opened as a server or refused, with
    // nothing made in the working folder and the password never repeated.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString wczesniej = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const struct {
        const char* adres;
        const char* poczatek; // of the refusal
    } przypadki[] = {
        {"Postgresql://u:haslo@host/db", "Błędny adres archiwum na serwerze: hasła nie podaje"},
        {"POSTGRES://u@host/db?password=haslo", "Błędny adres archiwum na serwerze: hasła"},
        {"postgresql:/u:haslo@host/db", "Błędny adres archiwum: tekst zaczynający się od "
                                        "„postgresql:/” nie jest ścieżką pliku"},
        {"postgre://u:haslo@host/db", "Błędny adres archiwum: tekst zaczynający się od "
                                      "„postgre:/”"},
        {"sqlite:///home/u/haslo.sqlite", "Błędny adres archiwum: tekst zaczynający się od "
                                          "„sqlite:/”"},
    };
    for (const auto& p : przypadki) {
        Archiwum a;
        EXPECT_FALSE(a.Otworz(QString::fromUtf8(p.adres))) << p.adres;
        EXPECT_TRUE(a.Blad().startsWith(QString::fromUtf8(p.poczatek)))
            << p.adres << ": " << a.Blad().toStdString();
        EXPECT_FALSE(a.Blad().contains(QStringLiteral("haslo"))) << a.Blad().toStdString();
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << p.adres;
    }
    QDir::setCurrent(wczesniej);
    // A path is a path, also with a colon in a name.
    EXPECT_FALSE(WygladaNaAdres(QStringLiteral("/home/u/a:b/Archiwum.sqlite")));
    EXPECT_FALSE(WygladaNaAdres(QStringLiteral("archiwa/7a:/x.sqlite")));
    EXPECT_TRUE(JestAdresemSerwera(QStringLiteral("PostgreSQL://anna@szkola/archiwum")));
}

TEST(AdresArchiwum, LimityCzasuPolaczeniaISesji) {
    const auto parametr = [](const AdresSerwera& a, const char* klucz) {
        for (const auto& [k, w] : a.Parametry)
            if (k == QLatin1String(klucz)) return w;
        return QString();
    };
    // connect_timeout: 0 (libpq: wait for ever) and anything long become 30 s.
    const struct {
        const char* zapytanie;
        const char* czas; // empty: refused
    } laczenie[] = {{"", "5"},
                    {"?connect_timeout=7", "7"},
                    {"?connect_timeout=0", "30"},
                    {"?connect_timeout=86400", "30"},
                    {"?connect_timeout=-1", ""},
                    {"?connect_timeout=x", ""}};
    for (const auto& p : laczenie) {
        QString blad;
        const auto a = RozbierzAdresSerwera(QStringLiteral("postgresql://szkola/archiwum") +
                                                QString::fromLatin1(p.zapytanie),
                                            blad);
        ASSERT_EQ(bool(a), *p.czas != 0) << p.zapytanie << blad.toStdString();
        if (a) EXPECT_EQ(parametr(*a, "connect_timeout"), QString::fromLatin1(p.czas));
    }
    // TCP keepalives and a user timeout unless the address says otherwise; session limits.
    QString blad;
    auto a = RozbierzAdresSerwera(QStringLiteral("postgresql://szkola/archiwum?keepalives_idle=5&"
                                                 "statement_timeout=60&lock_timeout=3"),
                                  blad);
    ASSERT_TRUE(a) << blad.toStdString();
    EXPECT_EQ(parametr(*a, "keepalives"), QStringLiteral("1"));
    EXPECT_EQ(parametr(*a, "keepalives_idle"), QStringLiteral("5"));
    EXPECT_EQ(parametr(*a, "tcp_user_timeout"), QStringLiteral("60000"));
    EXPECT_EQ(a->LimitPolecenia, 60);
    EXPECT_EQ(a->LimitBlokady, 3);
    a = RozbierzAdresSerwera(QStringLiteral("postgresql://szkola/archiwum"), blad);
    EXPECT_EQ(a->LimitPolecenia, 30);
    EXPECT_EQ(a->LimitBlokady, 10);
    for (const char* zly : {"statement_timeout=0", "lock_timeout=601", "statement_timeout=1s"})
        EXPECT_FALSE(RozbierzAdresSerwera(
            QStringLiteral("postgresql://szkola/archiwum?") + QString::fromLatin1(zly), blad))
            << zly;
}
