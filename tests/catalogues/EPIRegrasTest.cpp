// Rules of the protective equipment, the generating sources and the
// instruments: the derived eSocial code, the description checks, the
// certificate lookup address, and the source/work-instrument mirror with
// its rollback.
#include "catalogues/EquipamentosProtecao.h"
#include "catalogues/FontesInstrumentos.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace EP = EquipamentosProtecao;
namespace FI = FontesInstrumentos;
using FI::Tabela;

namespace {

// Runs a check and returns its refusal text, or an empty string when nothing was thrown. Only
// ValidationError is caught; another exception type leaves the helper and fails the test.
QString mensagemDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const zk::ValidationError& e) {
        return e.message();
    }
    return {};
}

TEST(EquipamentosProtecao, DerivedCodeIsTheDescriptionStartAndTheKeyOnlyWhenEmpty)
{
    // The code is the start of the description, a hyphen and the key padded to six digits. With
    // key 42 the suffix "-000042" takes 7 of the 30 characters, leaving 23 for "LUVA DE PROTECAO
    // CONTRA". A seven-digit key is not cut; the description gives up one more character and keeps
    // 22. A current code made of blanks counts as empty.
    const struct {
        const char* atual;
        const char* descricao;
        int id;
        const char* codigo;
    } casos[] = {
        { "", "LUVA DE PROTECAO CONTRA AGENTES QUIMICOS", 42, "LUVA DE PROTECAO CONTRA-000042" },
        { "   ", "BOTA", 7, "BOTA-000007" },
        { "", "CAPACETE", 1234567, "CAPACETE-1234567" },
        // The code fits its 30 characters whatever the key.
        { "", "PROTETOR AURICULAR TIPO CONCHA", 1234567, "PROTETOR AURICULAR TIP-1234567" },
        // A stored code stays, whatever the description became.
        { "LUVA DE PROTECAO CONTRA-000042", "LUVA NITRILICA", 42, "LUVA DE PROTECAO CONTRA-000042" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(EP::codigoESocial(QString::fromUtf8(c.atual), QString::fromUtf8(c.descricao), c.id),
            QString::fromUtf8(c.codigo))
            << c.descricao;
    // The limit case: 70 letters are cut to 23, and with the hyphen and 999999 the code is exactly
    // 30 long.
    EXPECT_LE(EP::codigoESocial({}, QString(70, QLatin1Char('A')), 999999).size(), 30);
}

TEST(EquipamentosProtecao, DescriptionChecks)
{
    const QString vazio = QStringLiteral("Favor informar a Descrição do EPI.");
    const QString esocial
        = QStringLiteral("A descrição não pode conter a expressão \"eSocial\" nas 7 (sete) primeiras posições.");
    // The messages are held by pointer so that null can mean accepted, which keeps it apart from
    // an empty text. The strings they point to must outlive the table.
    const struct {
        const char* descricao;
        const QString* mensagem; // null: accepted
    } casos[] = {
        { "", &vazio },
        { "   ", &vazio },
        { "eSocial LUVA", &esocial },
        { "eSocia LUVA", nullptr }, // the word is cut at the seventh character
        { " eSocial", nullptr }, // it does not fit in the first seven
        { "ESOCIAL LUVA", nullptr }, // only this letter case is refused
        { "LUVA", nullptr },
    };
    for (const auto& c : casos) {
        const QString m = mensagemDe([&] { EP::validaEPI(QString::fromUtf8(c.descricao)); });
        EXPECT_EQ(m, c.mensagem ? *c.mensagem : QString()) << c.descricao;
    }
    // The collective equipment has its own message, and a single blank counts as no description
    // there too.
    EXPECT_EQ(
        mensagemDe([] { EP::validaEPC(QStringLiteral(" ")); }), QStringLiteral("Favor informar a Descrição do EPC."));
    // The counter shows what remains of 999 and not what was typed, so length 0 gives 999 and
    // length 999 gives 0.
    EXPECT_EQ(EP::textoContador(0), QStringLiteral("Restam 999 de 999 caracteres."));
    EXPECT_EQ(EP::textoContador(999), QStringLiteral("Restam 0 de 999 caracteres."));
}

TEST(EquipamentosProtecao, CertificateLookupOpensOnlyWebAddresses)
{
    zktest::InstalacaoGuard inst;
    // Read before this test defines a value, so this is the address used without one. Only the
    // path is compared, which leaves the host free to change.
    EXPECT_EQ(EP::enderecoConsultaCA().path(), QStringLiteral("/internet/ConsultaCAInternet.aspx"));
    const struct {
        const char* valor;
        bool aceito;
    } casos[] = {
        { "https://ca.exemplo.gov.br/internet/ConsultaCAInternet.aspx", true },
        { "http://ca.exemplo.gov.br/internet/ConsultaCAInternet.aspx", true },
        { "file:///etc/passwd", false },
        { "mailto:suporte@exemplo.com.br", false },
        { "javascript:alert(1)", false },
        { "/internet/ConsultaCAInternet.aspx", false },
        { "ftp://ca.exemplo.gov.br/x", false },
    };
    // The address is asked for again after each define, so the function has to read the setting on
    // each call and not keep an earlier result. A refused value gives an empty URL. The bare path
    // is refused although it equals the path expected above, because it has no web scheme.
    for (const auto& c : casos) {
        inst.define(QStringLiteral("EnderecoConsultaCA"), QString::fromLatin1(c.valor));
        EXPECT_EQ(!EP::enderecoConsultaCA().isEmpty(), c.aceito) << c.valor;
    }
}

class FontesInstrumentosTest : public zktest::DbTest {
protected:
    // Table names cannot be bound as SQL parameters, so the name is put into the text from
    // nomeTabela, while the description stays a bound value.
    int conta(Tabela t, const QString& descricao)
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DESCRICAO = :D").arg(FI::nomeTabela(t)),
            { { QStringLiteral("D"), descricao } })
            .toInt();
    }
    // Writes the row directly, bypassing FI::grava, so no mirror row appears. The tests use it to
    // prepare one table without touching the other.
    int insere(Tabela t, const QString& descricao)
    {
        const int id = int(Sql::nextId(db(), FI::gerador(t)));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO %1 (%2, DESCRICAO) VALUES (:ID, :D)")
                .arg(FI::nomeTabela(t), FI::colunaChave(t)),
            { { QStringLiteral("ID"), id }, { QStringLiteral("D"), descricao } });
        return id;
    }
    // Saves through FI::grava. Without an id it is an insert and a key is drawn first; with one it
    // is an edit, and carregada must be the description the user loaded, since the save compares
    // it with the stored row. The returned value serves as the id of later edits.
    QVariant grava(Tabela t, const QString& descricao, QVariant id = {}, const QString& carregada = {})
    {
        const bool incluindo = !id.isValid();
        if (incluindo)
            id = Sql::nextId(db(), FI::gerador(t));
        return FI::grava(
            db(), t, { { FI::colunaChave(t), id }, { QStringLiteral("DESCRICAO"), descricao } }, incluindo, carregada);
    }
};

TEST_F(FontesInstrumentosTest, MirrorIsInsertedOnlyWhenMissingInBothDirections)
{
    const struct {
        Tabela salva, espelho;
    } sentidos[] = { { Tabela::Fonte, Tabela::InstrumentoTrabalho }, { Tabela::InstrumentoTrabalho, Tabela::Fonte } };
    // Each description includes the name of the saved table. Without that, the first direction
    // would already have put the same text into both tables, and the second would find its mirror
    // present before saving.
    for (const auto& s : sentidos) {
        SCOPED_TRACE(FI::nomeTabela(s.salva).toStdString());
        const QString novo = QStringLiteral("COMPRESSOR DE AR ") + FI::nomeTabela(s.salva);
        grava(s.salva, novo);
        EXPECT_EQ(conta(s.salva, novo), 1);
        EXPECT_EQ(conta(s.espelho, novo), 1);

        // A mirror that exists already is not added again.
        const QString existente = QStringLiteral("ESMERILHADEIRA ") + FI::nomeTabela(s.salva);
        insere(s.espelho, existente);
        grava(s.salva, existente);
        EXPECT_EQ(conta(s.espelho, existente), 1);

        // An edit keeping the description adds nothing; a rename adds the new
        // name and leaves the old one.
        const QVariant id = grava(s.salva, QStringLiteral("SERRA ") + FI::nomeTabela(s.salva));
        grava(s.salva, QStringLiteral("SERRA ") + FI::nomeTabela(s.salva), id,
            QStringLiteral("SERRA ") + FI::nomeTabela(s.salva));
        EXPECT_EQ(conta(s.espelho, QStringLiteral("SERRA ") + FI::nomeTabela(s.salva)), 1);
        // The loaded description is still the old name, because that is what the row holds until
        // this save. Afterwards the mirror table has both SERRA and SERRA CIRCULAR, one row each.
        grava(s.salva, QStringLiteral("SERRA CIRCULAR ") + FI::nomeTabela(s.salva), id,
            QStringLiteral("SERRA ") + FI::nomeTabela(s.salva));
        EXPECT_EQ(conta(s.espelho, QStringLiteral("SERRA ") + FI::nomeTabela(s.salva)), 1);
        EXPECT_EQ(conta(s.espelho, QStringLiteral("SERRA CIRCULAR ") + FI::nomeTabela(s.salva)), 1);
    }
    // The measuring instruments have no mirror.
    grava(Tabela::InstrumentoMedicao, QStringLiteral("DECIBELIMETRO"));
    EXPECT_EQ(conta(Tabela::Fonte, QStringLiteral("DECIBELIMETRO")), 0);
}

TEST_F(FontesInstrumentosTest, FailedMirrorRollsTheWholeSaveBack)
{
    for (const Tabela t : { Tabela::Fonte, Tabela::InstrumentoTrabalho }) {
        const Tabela espelho = t == Tabela::Fonte ? Tabela::InstrumentoTrabalho : Tabela::Fonte;
        SCOPED_TRACE(FI::nomeTabela(t).toStdString());
        // The mirror's next key is already taken: its insert fails.
        const int proximo
            = int(Sql::value(db(), QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(FI::gerador(espelho)))
                      .toLongLong())
            + 1;
        Sql::exec(db(),
            QStringLiteral("INSERT INTO %1 (%2, DESCRICAO) VALUES (:ID, 'OCUPADO')")
                .arg(FI::nomeTabela(espelho), FI::colunaChave(espelho)),
            { { QStringLiteral("ID"), proximo } });
        // The saved row itself is valid and only its mirror fails, so finding neither row
        // afterwards shows that both inserts share one transaction.
        EXPECT_THROW(grava(t, QStringLiteral("PRENSA HIDRAULICA")), zk::Error);
        EXPECT_EQ(conta(t, QStringLiteral("PRENSA HIDRAULICA")), 0);
        EXPECT_EQ(conta(espelho, QStringLiteral("PRENSA HIDRAULICA")), 0);
        EXPECT_FALSE(db().inTransaction());
    }
}

TEST_F(FontesInstrumentosTest, EditOfARowAnotherDeskChangedWritesNothing)
{
    const QVariant id = grava(Tabela::Fonte, QStringLiteral("FORNO"));
    // Plays the other desk by changing the row behind the back of FI::grava, so the description
    // loaded earlier, FORNO, no longer matches the stored one.
    Sql::exec(db(),
        QStringLiteral("UPDATE PPRA_FONTE_GERADORA SET DESCRICAO = 'FORNO ELETRICO' WHERE ID_FONTE_GERADORA = :ID"),
        { { QStringLiteral("ID"), id } });
    // The loaded FORNO differs from the stored FORNO ELETRICO, so the edit ends in a conflict. The
    // other desk's text has to survive, and the mirror must not receive the refused name.
    EXPECT_THROW(grava(Tabela::Fonte, QStringLiteral("FORNO A GAS"), id, QStringLiteral("FORNO")), zk::ConflictError);
    EXPECT_EQ(conta(Tabela::Fonte, QStringLiteral("FORNO ELETRICO")), 1);
    EXPECT_EQ(conta(Tabela::InstrumentoTrabalho, QStringLiteral("FORNO A GAS")), 0);
}

TEST_F(FontesInstrumentosTest, DuplicateDescriptionsRefusedOnInsertAndOnAChangedDescription)
{
    for (const Tabela t : { Tabela::InstrumentoTrabalho, Tabela::InstrumentoMedicao }) {
        SCOPED_TRACE(FI::nomeTabela(t).toStdString());
        insere(t, QStringLiteral("LUXIMETRO"));
        insere(t, QStringLiteral("DOSIMETRO"));
        // Binds the current table and returns the refusal text, empty when accepted. The last
        // argument is the description before the edit, and the insert cases pass it empty.
        const auto valida = [&](const char* d, bool incluindo, const char* anterior) {
            return mensagemDe(
                [&] { FI::validaDuplicado(db(), t, QString::fromUtf8(d), incluindo, QString::fromUtf8(anterior)); });
        };
        EXPECT_EQ(valida("LUXIMETRO", true, ""), QStringLiteral("Registro já lançado."));
        // The edit would turn DOSIMETRO into an existing LUXIMETRO and gets a message of its own,
        // different from the one on insert.
        EXPECT_EQ(valida("LUXIMETRO", false, "DOSIMETRO"),
            QStringLiteral("Você está tentanto alterar este registro para um já existente."));
        // An unchanged description is accepted although a row with it exists, because that row is
        // the one being edited. Without this rule no edit could keep its name.
        EXPECT_EQ(valida("LUXIMETRO", false, "LUXIMETRO"), QString());
        EXPECT_EQ(valida("TERMOMETRO", true, ""), QString());
        // The rule compares exactly, not as the column's collation does.
        EXPECT_EQ(valida("Luximetro", true, ""), QString());
    }
}

} // namespace
