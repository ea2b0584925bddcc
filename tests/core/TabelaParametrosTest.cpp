// The parameter table against a new database: every declared column exists
// with a compatible type and every column of both tables is declared; the
// screen's fields fit their columns; new rows get the declared defaults; the
// accessors give the stored value, the type's empty value or the fallback.
#include "core/TabelaParametros.h"
#include "DMBaseFixture.h"
#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <QSet>

#include <map>

using TabelaParametros::Campo;
using TabelaParametros::Linha;
using TabelaParametros::Tipo;
namespace Sql = zk::data::Sql;

namespace {

// Compares the declared parameter columns with the Firebird catalogue, then with rows freshly made
// from their defaults. ColunaBanco holds what the catalogue says of one column, and colunasDoBanco
// maps these by column name. For each declared column, compativel judges its type against the
// catalogue's and campoServe judges its screen field against its type. The second test has one row
// made for each Linha, compares it with padroes() and then reads values through the accessors.
struct ColunaBanco {
    int tipo = 0; // RDB$FIELD_TYPE
    int subTipo = 0;
    int tamanho = 0; // characters
};

class TabelaParametrosTest : public zktest::DMBaseFixture {
protected:
    // A table name the catalogue does not know gives an empty map, not an error, so the caller
    // checks for emptiness before comparing.
    std::map<QString, ColunaBanco> colunasDoBanco(Linha linha)
    {
        std::map<QString, ColunaBanco> r;
        // Catalogue names are padded with blanks, so TRIM is needed for the keys to match the
        // declared names. The type is stored in RDB$FIELDS under the name in RDB$FIELD_SOURCE,
        // hence the join. The character length is null for columns that are not text and becomes 0
        // here.
        for (const QSqlRecord& l : Sql::rows(db(),
                 QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, "
                                "F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                                "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :T"),
                 { { QStringLiteral("T"), TabelaParametros::tabela(linha) } }))
            r[l.value(0).toString()] = { l.value(1).toInt(), l.value(2).toInt(), l.value(3).toInt() };
        return r;
    }
};

// Whether a column of that Firebird type holds what the accessor's type reads.
bool compativel(Tipo t, const ColunaBanco& c)
{
    // A Tipo without a case ends at the false below, so its columns fail the test instead of
    // passing unchecked.
    switch (t) {
    case Tipo::Inteiro:
        return c.tipo == 7 || c.tipo == 8 || c.tipo == 16; // SMALLINT, INTEGER, BIGINT
    case Tipo::Texto:
        return c.tipo == 14 || c.tipo == 37; // CHAR, VARCHAR
    case Tipo::Memo:
        // Memo and Binario are both blobs (261); only the subtype tells text (1) from binary (0).
        return c.tipo == 261 && c.subTipo == 1;
    case Tipo::Binario:
        return c.tipo == 261 && c.subTipo == 0;
    case Tipo::DataHora:
        return c.tipo == 35 || c.tipo == 12; // TIMESTAMP, DATE
    }
    return false;
}

// The column types each screen field edits.
bool campoServe(Campo campo, Tipo t)
{
    switch (campo) {
    case Campo::Nenhum:
        // With no screen field there is nothing to fit, so every type passes.
        return true;
    case Campo::Check:
    case Campo::Numero:
    case Campo::Cidade:
        return t == Tipo::Inteiro;
    case Campo::Texto:
    case Campo::Senha:
        return t == Tipo::Texto;
    case Campo::Memo:
        return t == Tipo::Memo;
    case Campo::Data:
        return t == Tipo::DataHora;
    case Campo::Opcoes:
        // Apart from Nenhum, this is the only field accepted for more than one type.
        return t == Tipo::Inteiro || t == Tipo::Texto;
    }
    return false;
}

TEST_F(TabelaParametrosTest, TheTableDeclaresEveryColumnOfANewDatabaseOnceWithItsType)
{
    for (Linha linha : { Linha::Usuario, Linha::Geral }) {
        const auto banco = colunasDoBanco(linha);
        ASSERT_FALSE(banco.empty());
        QSet<QString> declaradas;
        for (const TabelaParametros::Coluna& c : TabelaParametros::colunas()) {
            // colunas() lists the columns of both tables together; the other table's are checked
            // in their own pass.
            if (c.linha != linha)
                continue;
            SCOPED_TRACE(c.nome);
            EXPECT_FALSE(declaradas.contains(c.coluna())) << "declared twice";
            declaradas.insert(c.coluna());
            const auto it = banco.find(c.coluna());
            // An ASSERT, because the iterator is dereferenced just below.
            ASSERT_NE(it, banco.end()) << "not in " << TabelaParametros::tabela(linha).toStdString();
            EXPECT_TRUE(compativel(c.tipo, it->second));
            EXPECT_TRUE(campoServe(c.campo, c.tipo));
            // A text box longer than its column would fail every save.
            if (c.campo == Campo::Texto) {
                // For a text box, opcoes carries the maximum length as text: "40" fits a column of
                // 40 characters, "41" does not.
                EXPECT_LE(QString::fromLatin1(c.opcoes).toInt(), it->second.tamanho);
            }
            if (!c.padrao.isNull()) {
                // Integer defaults must convert to int; those of every other type must convert to
                // text, the form in which the next test compares them.
                EXPECT_TRUE(c.padrao.canConvert(
                    c.tipo == Tipo::Inteiro ? QMetaType(QMetaType::Int) : QMetaType(QMetaType::QString)));
            }
            // Compared by address: the lookup by name must return this very entry.
            EXPECT_EQ(TabelaParametros::coluna(linha, c.coluna()), &c);
        }
        // The opposite direction: a column added to the database without a declaration fails here,
        // and each missing one is reported.
        for (const auto& [nome, _] : banco)
            EXPECT_TRUE(declaradas.contains(nome))
                << nome.toStdString() << " of " << TabelaParametros::tabela(linha).toStdString() << " undeclared";
    }
    // A name not declared for that Linha gives a null pointer, which callers must expect.
    EXPECT_EQ(TabelaParametros::coluna(Linha::Usuario, QStringLiteral("AGENDAMENTO_INTERVALO")), nullptr);
}

TEST_F(TabelaParametrosTest, NewRowsGetTheDeclaredDefaults)
{
    // Keeps the dialogs shown during the test; the last check requires that there were none.
    zktest::DialogosGuard dialogos;
    auto dm = abre();
    // Must come before abreEmpresa(), since the row is created for the session's company and user,
    // and the query below looks for 1 and 41.
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 41;
    });
    ASSERT_TRUE(dm->abreEmpresa()); // creates the operator's row
    // Leaves the row inserted next as the only one, so the SELECT without a WHERE finds exactly
    // that row.
    Sql::exec(db(), QStringLiteral("DELETE FROM PARAMETROS_GERAIS"));
    // Only the two ids are given; the remaining values must come from the declared defaults.
    TabelaParametros::insere(db(), Linha::Geral,
        { { TabelaParametros::G::ID_CODIGO, Sql::nextId(db(), QStringLiteral("CODIGO_PARAMETROS_GERAIS")) },
            { TabelaParametros::G::ID_EMPRESA, 1 } });

    const struct {
        Linha linha;
        QString sql;
    } linhas[] = {
        { Linha::Usuario, QStringLiteral("SELECT * FROM PARAMETROS WHERE ID_EMPRESA = 1 AND ID_USUARIO = 41") },
        { Linha::Geral, QStringLiteral("SELECT * FROM PARAMETROS_GERAIS") },
    };
    for (const auto& l : linhas) {
        const auto rs = Sql::rows(db(), l.sql);
        ASSERT_EQ(rs.size(), 1u);
        const QVariantMap padroes = TabelaParametros::padroes(l.linha);
        // An empty map would let the loop below pass without comparing anything.
        EXPECT_FALSE(padroes.isEmpty());
        // Values are compared as text so that one check serves numbers and strings; trimmed()
        // drops the blanks that pad CHAR columns.
        for (auto it = padroes.cbegin(); it != padroes.cend(); ++it)
            EXPECT_EQ(rs.front().value(it.key()).toString().trimmed(), it.value().toString()) << it.key().toStdString();
        // Everything else of the new row is left null.
        for (const TabelaParametros::Coluna& c : TabelaParametros::colunas()) {
            // The columns named here are exempt because they may hold a value without declaring a
            // default, as ID_EMPRESA does in the insert above.
            if (c.linha == l.linha && c.padrao.isNull() && c.coluna() != u"ID_EMPRESA" && c.coluna() != u"ID_USUARIO"
                && c.coluna() != u"ID_PARAMETRO" && c.coluna() != u"ID_CODIGO" && c.coluna() != u"EMPRESA_ATUAL"
                && c.coluna() != u"CLIENTE_ATUAL" && c.coluna() != u"AGENDAMENTO_MEDICO_ATUAL") {
                EXPECT_TRUE(rs.front().isNull(c.coluna())) << c.nome;
            }
        }
    }

    // The accessors: the stored value, else the type's empty value or the
    // fallback given.
    dm->recarregaParametros();
    // Taken after the reload, so that it reflects the rows made above.
    const ParametrosAtuais& p = dm->parametros();
    EXPECT_TRUE(p.usuario.existe());
    EXPECT_EQ(p.usuario.USAR_CID(), 1);
    EXPECT_EQ(p.usuario.CAD_EMP_ALTERA_FICHA(7), 0); // stored 0 wins over the fallback
    // This column is null in the new row: the accessor gives 0 when called without an argument and
    // 1 when 1 is the fallback.
    EXPECT_EQ(p.usuario.BUSCA_SETORES_ABERTO(), 0);
    EXPECT_EQ(p.usuario.BUSCA_SETORES_ABERTO(1), 1);
    EXPECT_TRUE(p.usuario.ESTADO_PADRAO().isNull());
    EXPECT_FALSE(p.usuario.DATA_ATUAL().isValid());
    EXPECT_TRUE(p.usuario.LOGOTIPO_EMPRESA().isEmpty());
    EXPECT_FALSE(p.usuario.cidadePadrao().isValid());
    EXPECT_EQ(p.gerais.AGENDAMENTO_ULTIMO_HORARIO(), 17);
    EXPECT_EQ(p.gerais.NOME_CLIENTE_SEM_CONTRATO(), QStringLiteral("AVULSO"));
    EXPECT_EQ(p.gerais.EMAIL_PORTA(465), 465);
    Sql::exec(db(), QStringLiteral("DELETE FROM PARAMETROS_GERAIS"));
    // Reading an empty table still gives a usable object. Its accessors behave as for a null
    // column: the hour that was 17 above is now 0, or 18 when that is the fallback.
    const ParametrosGerais nenhum = ParametrosGerais::le(db());
    EXPECT_FALSE(nenhum.existe());
    EXPECT_EQ(nenhum.AGENDAMENTO_ULTIMO_HORARIO(), 0);
    EXPECT_EQ(nenhum.AGENDAMENTO_ULTIMO_HORARIO(18), 18);
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

} // namespace
