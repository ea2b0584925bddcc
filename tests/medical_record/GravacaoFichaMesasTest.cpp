// The record save at several desks, each a process of its own on one
// Firebird server: two desks that open one record and change its risks or
// its exams do not lose each other's change (the second is refused and
// writes nothing), and four desks saving different records at once are
// never refused and never get one ASO number twice.
#include "medical_record/GravacaoFicha.h"

#include "CenarioGravacao.h"
#include "core/DMBase.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/DmTest.h"
#include "support/ServerDatabase.h"

#include <QSet>

#include <iostream>
#include <memory>
#include <vector>

namespace Sql = zk::data::Sql;

namespace {

const QString kConflito = QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.");

// What the editor shows: the examiner chosen, awaiting results (so a held
// exam without a result may be saved), billed.
GravacaoFicha::Tela tela()
{
    GravacaoFicha::Tela t;
    t.medicoAtual = QStringLiteral("DRA EXAMINA");
    t.indiceApto = 2;
    t.indiceFaturar = 0;
    t.nomeCliente = QStringLiteral("CONSTRUTORA ALFA");
    t.idMedicoCoordenador = 921;
    return t;
}

// Opens record `args[0]` of client `args[1]` and changes it in the editor:
// `args[2]` "agente" adds the agent `args[3]` of letter `args[4]`, "exame"
// adds the exam `args[3]`. Prints "aberta", saves when the parent sends
// "grava", prints "gravada" or "recusada|<texts shown>", then "mantida"
// when the change is still on the screen.
ZK_DESK(editaFicha)
{
    zktest::DmServidor dm(zktest::deskParams());
    if (!dm.conectado())
        return 2;
    zktest::gravacao::preparaDm(*dm, args.value(1).toInt());
    zktest::DialogosGuard dialogos;
    OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), args.value(0).toInt());
    const QString acao = args.value(2);
    const QString item = args.value(3);
    if (acao == QLatin1String("agente")) {
        OpenRecord::Risco r;
        r.idAgente = item.toInt();
        r.idRisco = args.value(4);
        if (!f.incluiAgente(dm->dbTolvane(), r))
            return 3;
    } else if (!f.incluiExame(item, f.dataExame())) {
        return 3;
    }
    zktest::deskOutput(QStringLiteral("aberta"));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    const GravacaoFicha::Resultado r
        = GravacaoFicha::grava(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f, tela());
    zktest::gravacao::mostra(r);
    zktest::deskOutput(
        r.gravada ? QStringLiteral("gravada") : QStringLiteral("recusada|") + dialogos->textos().join(u'|'));
    const bool mantida = acao == QLatin1String("agente") ? std::any_of(f.riscos.cbegin(), f.riscos.cend(),
                             [&](const OpenRecord::Risco& x) { return x.idAgente == item.toInt(); })
                                                         : f.temExame(item);
    zktest::deskOutput(mantida ? QStringLiteral("mantida") : QStringLiteral("perdida"));
    return 0;
}

// Saves each record of `args[1..]` (client `args[0]`) once, as the editor
// does, when the parent sends "vai"; prints "numero <n>" or
// "recusada|<texts>" per save.
ZK_DESK(gravaFichas)
{
    zktest::DmServidor dm(zktest::deskParams());
    if (!dm.conectado())
        return 2;
    zktest::gravacao::preparaDm(*dm, args.value(0).toInt());
    zktest::deskOutput(QStringLiteral("pronta"));
    if (zktest::deskInput() != QLatin1String("vai"))
        return 1;
    for (int i = 1; i < args.size(); ++i) {
        zktest::DialogosGuard dialogos;
        OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), args.at(i).toInt());
        f.define(QStringLiteral("OBSERVACOES"), QStringLiteral("MESA %1").arg(i));
        const GravacaoFicha::Resultado r
            = GravacaoFicha::grava(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f, tela());
        zktest::gravacao::mostra(r);
        zktest::deskOutput(r.gravada ? QStringLiteral("numero %1").arg(f.Numero_Aso)
                                     : QStringLiteral("recusada|") + dialogos->textos().join(u'|'));
    }
    return 0;
}

class GravacaoFichaMesas : public zktest::ServerDbTest {
protected:
    void SetUp() override
    {
        zktest::ServerDbTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        auto& c = db();
        const zktest::gravacao::Cenario k = zktest::gravacao::cria(c);
        cliente = k.cliente;
        setor = k.setor;
        funcao = k.funcao;
        for (const auto& [codigo, descricao] :
            { std::pair { "HMG", "HEMOGRAMA" }, std::pair { "ECG", "ELETROCARDIOGRAMA" } })
            Sql::exec(c,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, "
                               "CODIGO_ESOCIAL_TABELA_27) VALUES (1, 'COMPLEMENT', :C, :D, '', '0281')"),
                { { QStringLiteral("C"), QString::fromLatin1(codigo) },
                    { QStringLiteral("D"), QString::fromLatin1(descricao) } });
        for (const auto& [id, letra, descricao] : { std::tuple { 9001, "F", "RUIDO" },
                 std::tuple { 9002, "Q", "BENZENO" }, std::tuple { 9003, "F", "CALOR" } })
            Sql::exec(c,
                QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) "
                               "VALUES (1, :A, :R, :D, :D)"),
                { { QStringLiteral("A"), id }, { QStringLiteral("R"), QString::fromLatin1(letra) },
                    { QStringLiteral("D"), QString::fromLatin1(descricao) } });
    }
    int empregado(const QString& nome)
    {
        return zktest::makeEmployee(db(), cliente,
            { { "NOME", nome }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao },
                { "MATRICULA_NO_EMPREGADOR", "77" } });
    }
    // A periodic record with its dates in order and one exam with its
    // result.
    int ficha(int idEmpregado)
    {
        const int id = zktest::makeRecord(db(), idEmpregado,
            { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2025, 3, 10) }, { "DATA_CONCLUSAO", QDate(2025, 3, 10) },
                { "DATA_RETORNO", QDate(2026, 3, 10) }, { "SITUACAO", "A" } });
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES "
                           "(:F, 'AUD', :D, 'N')"),
            { { QStringLiteral("F"), id }, { QStringLiteral("D"), QDateTime(QDate(2025, 3, 10), QTime()) } });
        return id;
    }
    QStringList lista(const QString& sql, int id)
    {
        QStringList r;
        for (const QSqlRecord& l : Sql::rows(db(), sql, { { QStringLiteral("F"), id } }))
            r << l.value(0).toString().trimmed();
        r.sort();
        return r;
    }
    int conta(const QString& sql, int id) { return Sql::value(db(), sql, { { QStringLiteral("F"), id } }).toInt(); }
    int cliente = 0, setor = 0, funcao = 0;
};

// Desk A and desk B open one saved record; A changes a list and saves; B
// changes the same list otherwise and saves: A's change stays, B is refused
// with the conflict message, keeps its change on the screen and writes
// nothing (no row of its change, no audit row).
TEST_F(GravacaoFichaMesas, ASecondDeskChangingTheSameListIsRefusedAndTheFirstDesksChangeStays)
{
    const int rita = empregado(QStringLiteral("RITA"));
    const struct {
        const char* nome;
        QStringList a, b; // each desk's change: action, item (, letter)
        QString sql; // the list as stored
        QStringList esperada;
    } casos[] = {
        { "riscos", { QStringLiteral("agente"), QStringLiteral("9002"), QStringLiteral("Q") },
            { QStringLiteral("agente"), QStringLiteral("9003"), QStringLiteral("F") },
            QStringLiteral("SELECT ID_AGENTE FROM FICHA_MEDICA_RISCOS WHERE ID_FICHA = :F"),
            { QStringLiteral("9001"), QStringLiteral("9002") } },
        { "exames", { QStringLiteral("exame"), QStringLiteral("HMG") },
            { QStringLiteral("exame"), QStringLiteral("ECG") },
            QStringLiteral("SELECT ID_EXAME FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"),
            { QStringLiteral("AUD"), QStringLiteral("HMG") } },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        const int id = ficha(rita);
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:F, 'F', 9001)"),
            { { QStringLiteral("F"), id } });
        // The record was saved once already: its own columns are as the
        // save writes them, so only the list tells the two desks apart.
        {
            zktest::Desk primeira(
                QStringLiteral("gravaFichas"), params(), { QString::number(cliente), QString::number(id) });
            ASSERT_EQ(primeira.readLine(), QStringLiteral("pronta")) << primeira.errors().toStdString();
            primeira.send(QStringLiteral("vai"));
            ASSERT_TRUE(primeira.readLine().startsWith(QStringLiteral("numero ")));
            ASSERT_TRUE(primeira.finish()) << primeira.errors().toStdString();
        }
        const QStringList base { QString::number(id), QString::number(cliente) };
        zktest::Desk a(QStringLiteral("editaFicha"), params(), base + k.a);
        zktest::Desk b(QStringLiteral("editaFicha"), params(), base + k.b);
        ASSERT_EQ(a.readLine(), QStringLiteral("aberta")) << a.errors().toStdString();
        ASSERT_EQ(b.readLine(), QStringLiteral("aberta")) << b.errors().toStdString();
        a.send(QStringLiteral("grava"));
        EXPECT_EQ(a.readLine(), QStringLiteral("gravada"));
        EXPECT_EQ(a.readLine(), QStringLiteral("mantida"));
        ASSERT_TRUE(a.finish()) << a.errors().toStdString();
        const auto retrato = [&] {
            return QList<int> { conta(QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_FICHA_MEDICA = :F"),
                                    id),
                conta(QStringLiteral("SELECT COUNT(*) FROM ASO_NUMERO_CONTROLE WHERE ID_FICHA = :F"), id),
                conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_RISCOS WHERE ID_FICHA = :F"), id),
                conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"), id) };
        };
        const QList<int> depoisDeA = retrato();
        b.send(QStringLiteral("grava"));
        const QString recusa = b.readLine();
        EXPECT_TRUE(recusa.startsWith(QStringLiteral("recusada|"))) << recusa.toStdString();
        EXPECT_TRUE(recusa.split(u'|').contains(kConflito)) << recusa.toStdString();
        EXPECT_EQ(b.readLine(), QStringLiteral("mantida"));
        ASSERT_TRUE(b.finish()) << b.errors().toStdString();

        EXPECT_EQ(lista(k.sql, id), k.esperada);
        EXPECT_EQ(retrato(), depoisDeA) << "B's refused save wrote something";
    }
}

// Four desks save different records at once, each drawing the record's
// first ASO number: no save is refused and no number is given twice.
TEST_F(GravacaoFichaMesas, FourDesksSavingDifferentRecordsAtOnceAreNeverRefused)
{
    constexpr int kMesas = 4;
    constexpr int kPorMesa = 50;
    std::vector<std::unique_ptr<zktest::Desk>> mesas;
    for (int m = 0; m < kMesas; ++m) {
        // Each desk its own employee: the records of one employee share
        // his rows (the call list, the readmission marks).
        const int emp = empregado(QStringLiteral("EMPREGADO %1").arg(m + 1));
        QStringList args { QString::number(cliente) };
        for (int i = 0; i < kPorMesa; ++i)
            args << QString::number(ficha(emp));
        mesas.push_back(std::make_unique<zktest::Desk>(QStringLiteral("gravaFichas"), params(), args));
    }
    for (auto& d : mesas)
        ASSERT_EQ(d->readLine(), QStringLiteral("pronta")) << d->errors().toStdString();
    for (auto& d : mesas)
        d->send(QStringLiteral("vai"));
    int recusadas = 0;
    QStringList motivos;
    QList<int> numeros;
    for (auto& d : mesas) {
        ASSERT_TRUE(d->finish()) << d->errors().toStdString();
        for (const QString& l : d->lines()) {
            if (l.startsWith(QStringLiteral("numero ")))
                numeros << l.mid(7).toInt();
            else {
                ++recusadas;
                motivos << l;
            }
        }
    }
    std::cout << "[ figures  ] " << recusadas << " of " << kMesas * kPorMesa << " saves refused\n";
    EXPECT_EQ(recusadas, 0) << motivos.join(u'\n').toStdString();
    EXPECT_EQ(numeros.size() + recusadas, kMesas * kPorMesa);
    EXPECT_EQ(QSet<int>(numeros.cbegin(), numeros.cend()).size(), numeros.size()) << "an ASO number given twice";
    EXPECT_FALSE(numeros.contains(0));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(DISTINCT ID_ASO) FROM ASO_NUMERO_CONTROLE")).toInt(),
        numeros.size());
}

} // namespace
