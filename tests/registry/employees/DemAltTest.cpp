// The dismissed employee's form rules: the save checks in order, the
// refusal that guards the "change of occupational risks" records, the move
// of the records of the former function and sector together with the
// employee, the PPP client, the CPF check and the inclusion.
#include "Construtores.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "registry/employees/DemAlt.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <functional>

#include <gtest/gtest.h>

using namespace zktest::empregados;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

const QDateTime kAgora(QDate(2025, 3, 10), QTime(9, 30, 15));

class DemAltTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cli = makeClient(db(), 17, QStringLiteral("METALÚRGICA AURORA"));
        makeClient(db(), 18, QStringLiteral("OUTRO CLIENTE"));
        setorNovo = zktest::makeSector(db(), cli.id, { { "DESCRICAO", "SOLDA" } });
        funcaoNova = zktest::makeFunction(db(), cli.id, { { "DESCRICAO", "SOLDADOR" } });
        ana = zktest::makeEmployee(db(), cli.id,
            { { "NOME", "ANA" }, { "CODIGO_FUNCAO", cli.funcao }, { "CODIGO_SETOR", cli.setor }, { "DEMITIDO", "S" },
                { "DATA_DEMISSAO", QDateTime(QDate(2025, 1, 20), QTime()) }, { "ID_CLIENTE_PPP", 18 } });
    }
    void ficha(int id, const QString& tipo, int funcao, int setor)
    {
        zktest::makeRecord(
            db(), ana, { { "ID_FICHA", id }, { "TIPO_EXAME", tipo }, { "ID_FUNCAO", funcao }, { "ID_SETOR", setor } });
    }
    DemAlt::Contexto contexto()
    {
        DemAlt::Contexto ctx;
        ctx.idClienteSel = cli.id;
        ctx.funcaoAntiga = cli.funcao;
        ctx.setorAntigo = cli.setor;
        ctx.carregado = DemAlt::carrega(db(), cli.id, ana);
        return ctx;
    }
    QVariantMap empregado()
    {
        QVariantMap v = DemAlt::carrega(db(), cli.id, ana);
        v.insert(QStringLiteral("CODIGO"), ana);
        return v;
    }
    // "function,sector" of each record, by id.
    QStringList pares()
    {
        QStringList r;
        for (const QSqlRecord& f : zk::data::Sql::rows(db(),
                 QStringLiteral("SELECT ID_FICHA, ID_FUNCAO, ID_SETOR FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E "
                                "ORDER BY ID_FICHA"),
                 { { QStringLiteral("E"), ana } }))
            r << QStringLiteral("%1:%2,%3").arg(f.value(0).toInt()).arg(f.value(1).toInt()).arg(f.value(2).toInt());
        return r;
    }
    QVariant coluna(const QString& c)
    {
        return value(db(), QStringLiteral("SELECT %1 FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E").arg(c),
            { { QStringLiteral("C"), cli.id }, { QStringLiteral("E"), ana } });
    }

    Cliente cli;
    int setorNovo = 0;
    int funcaoNova = 0;
    int ana = 0;
};

// Each row breaks one field and every field checked after it: the message
// and the focus are the first check's.
TEST_F(DemAltTest, ChecagensDaGravacaoNaOrdem)
{
    struct Caso {
        QStringList vazios;
        QString mensagem;
        QString campo;
    };
    const QStringList todos = { QStringLiteral("NOME"), QStringLiteral("CODIGO_FUNCAO"), QStringLiteral("CODIGO_SETOR"),
        QStringLiteral("DATA_NASCIMENTO"), QStringLiteral("SEXO") };
    const std::vector<Caso> casos = {
        { todos, QStringLiteral("Favor informar o Nome do Empregado"), QStringLiteral("NOME") },
        { todos.mid(1), QStringLiteral("Função não informada."), QStringLiteral("CODIGO_FUNCAO") },
        { todos.mid(2), QStringLiteral("Setor não informado."), QStringLiteral("CODIGO_SETOR") },
        { todos.mid(3), QStringLiteral("Data de Nascimento inexistente ou inválida."),
            QStringLiteral("DATA_NASCIMENTO") },
        { todos.mid(4), QStringLiteral("Sexo não informado."), QString() },
    };
    for (const Caso& caso : casos) {
        QVariantMap v = empregado();
        for (const QString& c : caso.vazios)
            v.insert(c,
                c == QStringLiteral("NOME") || c == QStringLiteral("SEXO") ? QVariant(QStringLiteral("  "))
                                                                           : QVariant(0));
        try {
            DemAlt::salva(db(), v, contexto());
            ADD_FAILURE() << caso.mensagem.toStdString();
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), caso.mensagem);
            EXPECT_EQ(e.field(), caso.campo);
            EXPECT_EQ(e.title(), QStringLiteral("Erro"));
        }
    }
    // A birth date before 1900 is as missing as none; a sex other than M/F too.
    QVariantMap v = empregado();
    v.insert(QStringLiteral("DATA_NASCIMENTO"), QDateTime(QDate(1899, 12, 30), QTime()));
    EXPECT_THROW(DemAlt::valida(v), zk::ValidationError);
    v = empregado();
    v.insert(QStringLiteral("SEXO"), QStringLiteral("X"));
    EXPECT_THROW(DemAlt::valida(v), zk::ValidationError);
    EXPECT_EQ(coluna(QStringLiteral("NOME")).toString(), QStringLiteral("ANA"));
}

// A "change of occupational risks" record of the former pair forbids any
// change of function or sector, and nothing is saved; without a change of
// the pair the same record is no obstacle and the admission columns follow.
TEST_F(DemAltTest, MudancaDeRiscosRecusaTrocaDoPar)
{
    ficha(901, QStringLiteral("2"), cli.funcao, cli.setor);
    ficha(902, QStringLiteral("1"), cli.funcao, cli.setor);
    const QStringList antes = pares();
    QVariantMap v = empregado();
    v.insert(QStringLiteral("CODIGO_FUNCAO"), funcaoNova);
    v.insert(QStringLiteral("NOME"), QStringLiteral("ANA MARIA"));
    try {
        DemAlt::salva(db(), v, contexto());
        ADD_FAILURE() << "recusa esperada";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), DemAlt::textoRecusaMudancaRiscos());
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Você está para alterar a função e/ou o setor deste\n")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS.\n\nVocê pode também")));
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("\ncorrespondentes")));
    }
    EXPECT_EQ(pares(), antes);
    EXPECT_EQ(coluna(QStringLiteral("NOME")).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(coluna(QStringLiteral("CODIGO_FUNCAO")).toInt(), cli.funcao);

    v = empregado();
    v.insert(QStringLiteral("NOME"), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(DemAlt::salva(db(), v, contexto()).fichasMovidas, 0);
    EXPECT_EQ(coluna(QStringLiteral("NOME")).toString(), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(coluna(QStringLiteral("CODIGO_FUNCAO_ADMISSAO")).toInt(), cli.funcao);
    EXPECT_EQ(coluna(QStringLiteral("CODIGO_SETOR_ADMISSAO")).toInt(), cli.setor);
    EXPECT_EQ(pares(), antes);
}

// A sector change moves every record of the former pair (of any type but
// "2") with the employee; a record of another pair stays. A failure of the
// employee's write moves none and keeps the employee as he was.
TEST_F(DemAltTest, TrocaDeSetorLevaAsFichasNaMesmaTransacao)
{
    ficha(901, QStringLiteral("1"), cli.funcao, cli.setor);
    ficha(902, QStringLiteral("4"), cli.funcao, cli.setor);
    ficha(903, QStringLiteral("7"), funcaoNova, cli.setor);
    const QStringList antes = pares();
    QVariantMap v = empregado();
    v.insert(QStringLiteral("CODIGO_SETOR"), setorNovo);

    exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE 'falha'"));
    exec(db(),
        QStringLiteral("CREATE TRIGGER ZK_TESTE_EMP FOR EMPREGADO BEFORE UPDATE AS BEGIN EXCEPTION ZK_TESTE; "
                       "END"));
    EXPECT_THROW(DemAlt::salva(db(), v, contexto()), zk::DbError);
    EXPECT_EQ(pares(), antes);
    EXPECT_EQ(coluna(QStringLiteral("CODIGO_SETOR")).toInt(), cli.setor);
    exec(db(), QStringLiteral("DROP TRIGGER ZK_TESTE_EMP"));

    EXPECT_EQ(DemAlt::salva(db(), v, contexto()).fichasMovidas, 2);
    EXPECT_EQ(pares(),
        (QStringList { QStringLiteral("901:%1,%2").arg(cli.funcao).arg(setorNovo),
            QStringLiteral("902:%1,%2").arg(cli.funcao).arg(setorNovo),
            QStringLiteral("903:%1,%2").arg(funcaoNova).arg(cli.setor) }));
    EXPECT_EQ(coluna(QStringLiteral("CODIGO_SETOR")).toInt(), setorNovo);
    EXPECT_EQ(coluna(QStringLiteral("CODIGO_SETOR_ADMISSAO")).toInt(), setorNovo);
}

// The PPP client: the box opens on the row's client (another active client),
// else on "o mesmo do cadastro"; a client's name sets it, "o mesmo do
// cadastro" empties it.
TEST_F(DemAltTest, ClientePPP)
{
    const QStringList itens = Empregados::clientesPPP(db(), cli.id);
    ASSERT_EQ(itens.value(0), DemAlt::kMesmoDoCadastro);
    EXPECT_EQ(itens.value(DemAlt::itemPPP(db(), itens, coluna(QStringLiteral("ID_CLIENTE_PPP")))),
        QStringLiteral("OUTRO CLIENTE"));
    EXPECT_EQ(DemAlt::itemPPP(db(), itens, QVariant()), 0);
    EXPECT_EQ(DemAlt::itemPPP(db(), itens, cli.id), 0); // the selected client is not in the box
    EXPECT_EQ(DemAlt::itemPPP(db(), itens, 999), 0);
    auto ctx = contexto();
    ctx.clientePPP = QStringLiteral("METALÚRGICA AURORA");
    DemAlt::salva(db(), empregado(), ctx);
    EXPECT_EQ(coluna(QStringLiteral("ID_CLIENTE_PPP")).toInt(), cli.id);
    ctx = contexto();
    ctx.clientePPP = DemAlt::kMesmoDoCadastro;
    DemAlt::salva(db(), empregado(), ctx);
    EXPECT_TRUE(coluna(QStringLiteral("ID_CLIENTE_PPP")).isNull());
}

// Another desk's change since the form loaded the row is not overwritten.
TEST_F(DemAltTest, AlteracaoDeOutraMesaNaoESobrescrita)
{
    const auto ctx = contexto();
    zk::data::Connection outra(QStringLiteral("demalt-outra-mesa"));
    zk::data::ConnectionParams param;
    param.database = dbPath();
    outra.open(param);
    exec(outra, QStringLiteral("UPDATE EMPREGADO SET NOME = 'ANA DA SILVA' WHERE CODIGO = :E"),
        { { QStringLiteral("E"), ana } });
    QVariantMap v = empregado();
    v.insert(QStringLiteral("NOME"), QStringLiteral("ANA MARIA"));
    v.insert(QStringLiteral("CODIGO_SETOR"), setorNovo);
    ficha(901, QStringLiteral("1"), cli.funcao, cli.setor);
    EXPECT_THROW(DemAlt::salva(db(), v, ctx), zk::ConflictError);
    EXPECT_EQ(coluna(QStringLiteral("NOME")).toString(), QStringLiteral("ANA DA SILVA"));
    EXPECT_EQ(pares(), QStringList { QStringLiteral("901:%1,%2").arg(cli.funcao).arg(cli.setor) });
}

// The inclusion registers a new dismissed employee of the selected client,
// dismissed at the moment the inclusion started.
TEST_F(DemAltTest, InclusaoGravaDemitido)
{
    QVariantMap v = DemAlt::novoDemitido(db(), cli.id, 1, 5, kAgora);
    v.insert(QStringLiteral("NOME"), QStringLiteral("RUI"));
    v.insert(QStringLiteral("SEXO"), QStringLiteral("M"));
    v.insert(QStringLiteral("DATA_NASCIMENTO"), QDateTime(QDate(1980, 1, 2), QTime()));
    v.insert(QStringLiteral("CODIGO_FUNCAO"), cli.funcao);
    v.insert(QStringLiteral("CODIGO_SETOR"), cli.setor);
    v.insert(QStringLiteral("CPF"), QStringLiteral("529.982.247-25"));
    DemAlt::Contexto ctx;
    ctx.modo = DemAlt::Modo::Inclusao;
    ctx.idClienteSel = cli.id;
    const int codigo = DemAlt::salva(db(), v, ctx).codigo;
    ASSERT_GT(codigo, ana);
    const auto r = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT NOME, DEMITIDO, DATA_DEMISSAO, CPF, CODIGO_FUNCAO_ADMISSAO, ID_CLIENTE FROM EMPREGADO "
                       "WHERE CODIGO = :E"),
        { { QStringLiteral("E"), codigo } });
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.front().value(0).toString(), QStringLiteral("RUI"));
    EXPECT_EQ(r.front().value(1).toString(), QStringLiteral("S"));
    EXPECT_EQ(r.front().value(2).toDateTime(), kAgora);
    EXPECT_EQ(r.front().value(3).toString(), QStringLiteral("52998224725"));
    EXPECT_EQ(r.front().value(4).toInt(), cli.funcao);
    EXPECT_EQ(r.front().value(5).toInt(), cli.id);
}

TEST(DemAltRegras, ChecagemDoCPF)
{
    struct Caso {
        const char* cpf;
        bool aceito;
    };
    const Caso casos[] = {
        { "", true },
        { "99999999999", true },
        { "999.999.999-99", true },
        { "52998224725", true },
        { "529.982.247-25", true },
        { "52998224724", false }, // check digit
        { "5299822472", false }, // 10 digits
        { "529982247", false },
        { "11222333000181", true }, // a CNPJ
        { "11222333000182", false },
    };
    for (const Caso& c : casos) {
        const auto r = DemAlt::checaCPF(QString::fromLatin1(c.cpf));
        EXPECT_EQ(r.mensagem.isEmpty(), c.aceito) << c.cpf;
        if (!c.aceito) {
            EXPECT_EQ(r.mensagem, QStringLiteral("CPF inválido")) << c.cpf;
            EXPECT_TRUE(r.retemFoco) << c.cpf;
        }
    }
}

TEST(DemAltRegras, DataDeDemissaoSoEditavelSemFicha)
{
    EXPECT_TRUE(DemAlt::dataDemissaoEditavel(DemAlt::Modo::Inclusao, QString()));
    EXPECT_TRUE(DemAlt::dataDemissaoEditavel(DemAlt::Modo::Alteracao, QStringLiteral("Não")));
    EXPECT_FALSE(DemAlt::dataDemissaoEditavel(DemAlt::Modo::Alteracao, QStringLiteral("Sim")));
}

} // namespace
