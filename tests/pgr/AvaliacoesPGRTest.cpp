// The measurements' rules against the database: a new measurement refused
// on a GHE without hazard rows and created with the defaults otherwise, the
// save's refusal and another desk's change, the move of the ticked
// measurements with its refusals, and older revisions refused.
#include "pgr/AvaliacoesPGR.h"

#include "RevisoesPGR.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace A = AvaliacoesPGR;
namespace Sql = zk::data::Sql;

// Each test starts with one client, two sectors and a single revision holding one GHE per sector:
// ghe is where measurements are made, destino where they are moved. Neither gets a hazard row
// here, so a test that creates measurements calls comPerigo first.
class AvaliacoesPGRTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "PINTURA" } });
        outroSetor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "ALMOXARIFADO" } });
        revisao = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
        ghe = InventarioPGR::incluiGHE(db(), revisao, setor);
        destino = InventarioPGR::incluiGHE(db(), revisao, outroSetor);
    }
    void comPerigo(const PGR::GHE& g) { zktest::perigoNoGHE(db(), g); }
    int salva(const PGR::GHE& g, const QString& local) { return zktest::avaliacaoSalva(db(), g, local); }
    // Runs the action and gives back the text of its refusal, so a test can compare the exact
    // message.
    static QString recusa(const std::function<void()>& f) { return zktest::recusa(f); }
    int contagem(const PGR::GHE& g) { return zktest::linhasSob(db(), "PGR_AVALIACOES", "ID_CODIGO", g); }
    int cliente = 0, setor = 0, outroSetor = 0;
    PGR::Revisao revisao;
    PGR::GHE ghe, destino;
};

TEST_F(AvaliacoesPGRTest, ANewMeasurementNeedsAHazardRowAndTakesTheDefaults)
{
    // Without a hazard row nothing is stored, under this key or any other.
    EXPECT_EQ(recusa([&] { A::inclui(db(), ghe); }), A::kSemPerigo);
    // Counts the whole table without a key filter, so a row stored under a wrong key would show up
    // too.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PGR_AVALIACOES")).toInt(), 0);

    comPerigo(ghe);
    // A default may be longer than the measurement's column (30 against 20).
    Sql::exec(db(),
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET MEDICAO_APARECLHO_RUIDO = 'DOSÍMETRO', "
                       "MEDICAO_METODOLOGIA_TEMPERATURA = '   ', "
                       "MEDICAO_APARECLHO_ILUMINANCIA = 'LUXÍMETRO DIGITAL PORTÁTIL'"));
    // The parameters are read at this moment, so the update above has to come first. It sets up
    // three cases: a filled default, one made only of blanks, which counts as empty, and one too
    // long for its column.
    const int id = A::inclui(db(), ghe);
    EXPECT_EQ(A::lista(db(), ghe).size(), 1);
    const auto r = Sql::rows(db(),
        QStringLiteral("SELECT LOCAL_AVALIADO, RUIDO_OCORRENCIA, ILU_OCORRENCIA, TEMP_OCORRENCIA, RUIDO_INSTRUMENTO, "
                       "RUIDO_METODOLOGIA, ILU_INSTRUMENTOQ, ILU_METODOLOGIA, TEMP_INSTRUMENTO, TEMP_METODOLOGIA FROM "
                       "PGR_AVALIACOES WHERE ID_AVALIACAO = :A"),
        { { QStringLiteral("A"), id } });
    ASSERT_EQ(r.size(), 1u);
    // In the order of the SELECT's columns. The single dot is the placeholder for the place.
    // "LUXÍMETRO DIGITAL PORTÁTIL" is cut after 20 characters, 9 + 1 + 7 + 1 + 2, which leaves
    // "PO" of the last word.
    const QStringList esperado { QStringLiteral("."), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("DOSÍMETRO"), QStringLiteral("DECIBELIMETRIA"), QStringLiteral("LUXÍMETRO DIGITAL PO"),
        QStringLiteral("LUXIMETRIA"), QStringLiteral("TERMÔMETRO"), QStringLiteral("IBUTG") };
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(r.front().value(i).toString().trimmed(), esperado.at(i)) << r.front().fieldName(i).toStdString();
    // The empty defaults were written; the one filled in stays.
    const auto p = Sql::rows(db(),
        QStringLiteral("SELECT MEDICAO_APARECLHO_RUIDO, MEDICAO_METODOLOGIA_TEMPERATURA, "
                       "MEDICAO_APARECLHO_ILUMINANCIA, MEDICAO_METODOLOGIA_ILUMINANCIA FROM PARAMETROS_GERAIS"));
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front().value(0).toString(), QStringLiteral("DOSÍMETRO"));
    EXPECT_EQ(p.front().value(1).toString(), QStringLiteral("IBUTG"));
    // Only the measurement's copy is cut; the parameter keeps its full text.
    EXPECT_EQ(p.front().value(2).toString(), QStringLiteral("LUXÍMETRO DIGITAL PORTÁTIL"));
    EXPECT_EQ(p.front().value(3).toString(), QStringLiteral("LUXIMETRIA"));
}

TEST_F(AvaliacoesPGRTest, TheSaveRefusesThePlaceholderAndAnotherDesksChange)
{
    comPerigo(ghe);
    const int id = A::inclui(db(), ghe);
    zk::data::DataSet ds(db());
    A::abre(ds, ghe, id);
    // The row holds the dot written by inclui, but opening it shows an empty place. The save can
    // then tell that nobody has filled it in.
    EXPECT_EQ(ds.value(QStringLiteral("LOCAL_AVALIADO")).toString(), QString());
    EXPECT_EQ(ds.value(QStringLiteral("POEIRA_TAMANHO_PARTICULAS")).toString(), A::tamanhosParticulas().at(0));
    // Caught by hand because both the message and the field are checked; the field says which
    // input the error belongs to.
    try {
        A::grava(db(), ds, ghe);
        ADD_FAILURE() << "a measurement without its place was saved";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), A::kLocalNaoInformado);
        EXPECT_EQ(e.field(), QStringLiteral("LOCAL_AVALIADO"));
    }
    ds.setValue(QStringLiteral("LOCAL_AVALIADO"), QStringLiteral("CABINE"));
    // The lighting types are bit flags combined in one number: these two together are stored as 5,
    // that is 1 + 4. Renumbering the flags would change the meaning of rows already saved.
    ds.setValue(QStringLiteral("ILU_TIPO"), A::Natural | A::Suplementar);
    A::grava(db(), ds, ghe);
    EXPECT_EQ(A::lista(db(), ghe).at(0).local, QStringLiteral("CABINE"));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT ILU_TIPO FROM PGR_AVALIACOES")).toInt(), 5);

    zk::data::DataSet outra(db());
    // Both data sets read the row before either one saves. The second desk stores 85 first, so ds
    // still holds the older state, and its 90 must raise a conflict instead of silently replacing
    // the 85.
    A::abre(ds, ghe, id);
    A::abre(outra, ghe, id);
    outra.setValue(QStringLiteral("RUIDO_MEDIDO"), QStringLiteral("85"));
    A::grava(db(), outra, ghe);
    ds.setValue(QStringLiteral("RUIDO_MEDIDO"), QStringLiteral("90"));
    EXPECT_THROW(A::grava(db(), ds, ghe), zk::ConflictError);
}

TEST_F(AvaliacoesPGRTest, TheMoveReKeysTheTickedMeasurementsOnly)
{
    comPerigo(ghe);
    const int a = salva(ghe, QStringLiteral("A")), b = salva(ghe, QStringLiteral("B")),
              c = salva(ghe, QStringLiteral("C"));
    // The client has two sectors and only one comes back: the sector the measurements are in is
    // not offered as a destination.
    const QList<A::Destino> setores = A::setoresDestino(db(), cliente, setor);
    ASSERT_EQ(setores.size(), 1);
    EXPECT_EQ(setores.at(0).texto, A::textoCodigo(outroSetor, QStringLiteral("ALMOXARIFADO")));
    // The id is padded with zeros to six digits, so sector 7 would read "000007 - ALMOXARIFADO".
    EXPECT_TRUE(setores.at(0).texto.startsWith(QStringLiteral("%1 - ").arg(outroSetor, 6, 10, QLatin1Char('0'))));
    ASSERT_EQ(A::ghesDestino(db(), revisao, outroSetor).size(), 1);

    // Each case breaks one rule only: the first has a valid destination but nothing ticked, the
    // second a ticked measurement but the same GHE on both sides.
    const struct {
        PGR::GHE para;
        QList<int> ids;
        QString mensagem;
    } recusas[] = {
        { destino, {}, QStringLiteral("Você deve selecionar pelo menos uma avaliação.") },
        { ghe, { a }, QStringLiteral("Setor/GHE origem/destino iguais") },
    };
    for (const auto& r : recusas)
        EXPECT_EQ(recusa([&] { A::move(db(), ghe, r.para, r.ids); }), r.mensagem);

    // The ticked ids leave out the middle one, so a move that took the whole GHE or a range of ids
    // would fail. The destination has no hazard row: a move does not ask for one, unlike a new
    // measurement.
    A::move(db(), ghe, destino, { a, c });
    QList<int> ficou, foi;
    for (const A::Linha& l : A::lista(db(), ghe))
        ficou << l.id;
    for (const A::Linha& l : A::lista(db(), destino))
        foi << l.id;
    EXPECT_EQ(ficou, QList<int> { b });
    EXPECT_EQ(foi, (QList<int> { a, c }));

    // A copied revision keeps the source's ids: the destination may hold one
    // already. The move then changes nothing and says why.
    zk::data::Params p = PGR::parametros(destino);
    // Puts b's id under the destination's key as well, next to the b still in ghe.
    p.insert(QStringLiteral("A"), b);
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PGR_AVALIACOES (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
                       "ID_AVALIACAO, LOCAL_AVALIADO) VALUES (:C, :R, :M, :S, :G, :A, 'COPIADA')"),
        p);
    const QString m = recusa([&] { A::move(db(), ghe, destino, { b }); });
    EXPECT_TRUE(m.contains(QString::number(b))) << m.toStdString();
    // The source keeps its b, and the destination holds a, c and the copied b, which makes three.
    // Neither side lost or gained a row in the refused move.
    EXPECT_EQ(contagem(ghe), 1);
    EXPECT_EQ(contagem(destino), 3);
}

TEST_F(AvaliacoesPGRTest, AnOlderRevisionIsRefused)
{
    comPerigo(ghe);
    const int id = salva(ghe, QStringLiteral("CABINE"));
    // Opened and changed while the revision is still the latest, as on a desk with the form
    // already open when the new revision appears. The save must check the revision again, not just
    // the opening.
    zk::data::DataSet ds(db());
    A::abre(ds, ghe, id);
    ds.setValue(QStringLiteral("RUIDO_MEDIDO"), QStringLiteral("85"));
    // Creating 202501 is what closes 202401; nothing is changed in the older revision itself.
    zktest::novaRevisao(db(), cliente, QStringLiteral("202501"));
    // Everything else these calls need is in place: a hazard row, a filled-in place, an existing
    // id and a different destination. Only the closed revision can be the reason for the refusal.
    const std::function<void()> escritas[] = {
        [&] { A::inclui(db(), ghe); },
        [&] { A::grava(db(), ds, ghe); },
        [&] { A::elimina(db(), ghe, id); },
        [&] { A::move(db(), ghe, destino, { id }); },
    };
    for (const auto& f : escritas)
        EXPECT_EQ(recusa(f), PGR::kRevisaoEncerrada);
    EXPECT_EQ(contagem(ghe), 1);
    // The 85 stayed in the data set's memory and never reached the table.
    EXPECT_TRUE(Sql::value(db(), QStringLiteral("SELECT RUIDO_MEDIDO FROM PGR_AVALIACOES")).isNull());
}

} // namespace
