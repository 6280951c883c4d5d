#include "registers/rates/TrovaTariffa.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSet>

using registers::findRateFill;
using registers::rateFillKeys;

namespace {

QStringList controlsOf(const registers::RateFillKey& key)
{
    QStringList out;
    for (const auto& w : key.writes)
        out << w.control;
    return out;
}

TEST(RateFillKeys, EveryCallerKeyOnceWithItsWindow)
{
    QSet<QString> seen;
    for (const auto& k : rateFillKeys()) {
        EXPECT_FALSE(seen.contains(k.key)) << k.key.toStdString();
        seen.insert(k.key);
    }
    EXPECT_EQ(seen.size(), 123);

    const struct {
        const char* key;
        const char* window;
    } cases[] = {
        {"tariffario", "frmTariffario"},   {"contrattinsc", "frmContrattiNSC"},
        {"contrattincc", "frmContrattiNCC"}, {"pre_art_01", "frmPreventivi"},
        {"fat_art_30", "frmFatture"},      {"ddt_art_15", "frmDDT"},
        {"ndc_art_09", "frmNDC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto* k = findRateFill(QString::fromLatin1(c.key));
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->window, QString::fromLatin1(c.window));
    }
    EXPECT_TRUE(findRateFill(QStringLiteral("tariffario"))->wholeRecord);
}

TEST(RateFillKeys, OnlyTheExactKeysAreKnown)
{
    for (const char* key : {"pre_art_7", "pre_art_31", "pre_art_00", "PRE_ART_07", "Tariffario", " fat_art_30",
                            "fat_art_30 ", "fat_art_030", "fat_art_3O", "fat-art-30", "doc_art_01", "clienti", ""}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(findRateFill(QString::fromLatin1(key)), nullptr);
    }
}

TEST(RateFillKeys, ARowGetsCodeDescriptionPriceAndLosesItsAmountAndTotals)
{
    const auto* row = findRateFill(QStringLiteral("fat_art_30"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(controlsOf(*row), QStringList({"txtCodice30", "txtDesc30", "txtPrezzo30", "txtImporto30",
                                             "txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente",
                                             "txtTotFattura"}));
    QStringList fields;
    for (const auto& w : row->writes)
        fields << w.field;
    EXPECT_EQ(fields, QStringList({"Codice", "Descrizione", "Importo", "", "", "", "", "", ""}));

    // Every row of every document follows the same rule with its own number.
    for (const char* prefix : {"pre", "fat", "ddt", "ndc"}) {
        for (int n = 1; n <= 30; ++n) {
            const QString nn = QString::asprintf("%02d", n);
            const auto* k = findRateFill(QString::fromLatin1(prefix) + QStringLiteral("_art_") + nn);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->writes[0].control, QStringLiteral("txtCodice") + nn);
            EXPECT_EQ(k->writes[2].control, QStringLiteral("txtPrezzo") + nn);
            EXPECT_EQ(k->writes[3].control, QStringLiteral("txtImporto") + nn);
        }
    }
}

TEST(RateFillKeys, ContractsGetSixValuesInOrder)
{
    for (const char* key : {"contrattinsc", "contrattincc"}) {
        SCOPED_TRACE(key);
        const auto* k = findRateFill(QString::fromLatin1(key));
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(controlsOf(*k), QStringList({"txtTariffa", "txtConteggio", "txtEccedenza", "txtImporto",
                                               "txtCauzione", "txtAssicurazioni"}));
        QStringList fields;
        for (const auto& w : k->writes)
            fields << w.field;
        EXPECT_EQ(fields, QStringList({"Tariffa", "Conteggio", "Eccedenza", "Importo", "Cauzione", "Assicurazioni"}));
    }
}

}  // namespace
