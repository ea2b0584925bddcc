// Several desks on one Firebird server, each in its own process, as the
// machines of a clinic: numbers reserved at the same time never repeat, an
// edit saved over another desk's change is refused, and accented text
// written by one desk reads back the same at another, and a write on a row
// another desk holds gives up within the lock time-out.
#include "core/GeralNumeracao.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "registry/employees/Construtores.h"
#include "registry/employees/Empregados.h"
#include "support/ServerDatabase.h"
#include "support/TempoDeEspera.h"

#include <QMap>
#include <QSet>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Sql = zk::data::Sql;

namespace {

constexpr int kIdCliente = 17;

// Reserves `args[0]` ASO numbers, invoice numbers and employee folder
// numbers, interleaved, and prints each as "<kind> <number>"; a reservation
// that gave no number prints "<kind> falhou".
ZK_DESK(reservaNumeros)
{
    const int vezes = args.value(0).toInt();
    const int desk = args.value(1).toInt();
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    zktest::empregados::Cliente cli { kIdCliente, kIdCliente * 10 + 1, kIdCliente * 10 + 2 };
    Empregados::Contexto ctx;
    ctx.idClienteSel = kIdCliente;
    ctx.idEmpresa = 1;
    ctx.idUsuario = desk;
    ctx.agora = QDateTime::currentDateTime();
    for (int i = 0; i < vezes; ++i) {
        const auto aso = Geral::RetornaNumeroAso(c, desk, 1000 * desk + i, true);
        zktest::deskOutput(aso ? QStringLiteral("ASO %1").arg(*aso) : QStringLiteral("ASO falhou"));
        const auto nf = Geral::GeraNumeroNF(c, 1);
        zktest::deskOutput(nf ? QStringLiteral("NF %1").arg(*nf) : QStringLiteral("NF falhou"));
        try {
            const auto r = Empregados::salva(
                c, zktest::empregados::makeEmployee(cli, QStringLiteral("EMPREGADO %1-%2").arg(desk).arg(i)), ctx);
            zktest::deskOutput(QStringLiteral("PASTA %1").arg(r.nrPasta));
        } catch (const zk::Error& e) {
            zktest::deskOutput(QStringLiteral("PASTA falhou"));
            qWarning().noquote() << e.fullText();
        }
    }
    return 0;
}

// Loads client `args[0]` in a data set, sets FANTASIA to `args[1]` and saves.
ZK_DESK(alteraFantasia)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    zk::data::DataSet ds(c);
    ds.setSql(QStringLiteral("SELECT * FROM CLIENTE WHERE ID_CLIENTE = :ID"));
    ds.setTable(QStringLiteral("CLIENTE"), { QStringLiteral("ID_CLIENTE") });
    ds.setParam(QStringLiteral("ID"), args.value(0).toInt());
    ds.open();
    ds.edit();
    ds.setValue(QStringLiteral("FANTASIA"), args.value(1));
    ds.post();
    zktest::deskOutput(QStringLiteral("gravado"));
    return 0;
}

// Prints the name of client `args[0]`, then how many clients the
// accent- and case-free pattern `args[1]` finds.
ZK_DESK(leCliente)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    zktest::deskOutput(Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :ID"),
        { { QStringLiteral("ID"), args.value(0).toInt() } })
                           .toString()
                           .trimmed());
    zktest::deskOutput(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE RAZAO_SOCIAL LIKE :P"),
        { { QStringLiteral("P"), args.value(1) } })
                           .toString());
    return 0;
}

// Changes the name of client `args[0]` to `args[1]` in a transaction it
// keeps open (the row stays locked) until the parent sends "confirma".
ZK_DESK(seguraAlteracao)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    zk::data::Transaction t(c);
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = :N WHERE ID_CLIENTE = :ID"),
        { { QStringLiteral("N"), args.value(1) }, { QStringLiteral("ID"), args.value(0).toInt() } });
    zktest::deskOutput(QStringLiteral("segurando"));
    if (zktest::deskInput() != QStringLiteral("confirma"))
        return 1; // rolled back
    t.commit();
    zktest::deskOutput(QStringLiteral("confirmado"));
    return 0;
}

// Changes one row in a transaction it keeps open (the row stays locked):
// `args[0]` "cliente" sets RAZAO_SOCIAL of client `args[1]` to `args[2]`,
// "empregado" sets RG of employee `args[1]` to `args[2]`. While it holds the
// row it watches for another desk's write statement running and answers
// "esperando N", N that statement's lock time-out in seconds. Then "confirma"
// from the parent commits ("confirmado"), "desfaz" rolls back ("desfeito").
ZK_DESK(seguraLinha)
{
    const QMap<QString, QString> alteracoes {
        { QStringLiteral("cliente"), QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = :V WHERE ID_CLIENTE = :ID") },
        { QStringLiteral("empregado"), QStringLiteral("UPDATE EMPREGADO SET RG = :V WHERE CODIGO = :ID") },
    };
    if (!alteracoes.contains(args.value(0)))
        return 2;
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    zk::data::Transaction t(c);
    const int linhas = Sql::execAffected(c, alteracoes.value(args.value(0)),
        { { QStringLiteral("V"), args.value(2) }, { QStringLiteral("ID"), args.value(1).toInt() } });
    if (linhas != 1)
        return 3;
    zktest::deskOutput(QStringLiteral("segurando"));
    std::atomic<bool> fim { false };
    std::thread observa([&fim] {
        zk::data::Connection o(QStringLiteral("observa"));
        o.open(zktest::deskParams());
        while (!fim) {
            // One transaction per look: the monitoring tables hold still within one.
            zk::data::Transaction t(o);
            const QVariant espera = Sql::value(o,
                QStringLiteral("SELECT FIRST 1 T.MON$LOCK_TIMEOUT FROM MON$STATEMENTS S JOIN MON$TRANSACTIONS T "
                               "ON T.MON$TRANSACTION_ID = S.MON$TRANSACTION_ID "
                               "WHERE S.MON$STATE = 1 AND T.MON$READ_ONLY = 0 "
                               "AND S.MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
            t.commit();
            if (!espera.isNull()) {
                zktest::deskOutput(QStringLiteral("esperando ") + espera.toString());
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    // A parent whose write waits on this lock for ever never answers: after
    // a minute the desk leaves without a word, the engine rolls its change
    // back, and the parent's write ends (late) instead of hanging the test.
    std::atomic<bool> respondeu { false };
    std::thread vigia([&respondeu] {
        for (int i = 0; i < 600 && !respondeu; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!respondeu)
            std::_Exit(4);
    });
    const QString passo = zktest::deskInput();
    respondeu = true;
    vigia.join();
    fim = true;
    observa.join();
    if (passo == QStringLiteral("confirma")) {
        t.commit();
        zktest::deskOutput(QStringLiteral("confirmado"));
    } else if (passo == QStringLiteral("desfaz")) {
        t.rollback();
        zktest::deskOutput(QStringLiteral("desfeito"));
    } else {
        return 1;
    }
    return 0;
}

using zktest::TempoDeEspera;

class DesksTest : public zktest::ServerDbTest { };

// A desk can be held in the middle of its work: its open change is not seen
// by others (nor waited for by a read) until it commits.
TEST_F(DesksTest, ADeskHeldWithAnOpenChangeCommitsWhenTold)
{
    zktest::empregados::makeClient(db(), kIdCliente, QStringLiteral("METALÚRGICA AURORA"));
    zktest::Desk outra(
        QStringLiteral("seguraAlteracao"), params(), { QString::number(kIdCliente), QStringLiteral("AURORA S.A.") });
    ASSERT_EQ(outra.readLine(), QStringLiteral("segurando")) << outra.errors().toStdString();
    const auto nome = [&] {
        return Sql::value(db(), QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :ID"),
            { { QStringLiteral("ID"), kIdCliente } })
            .toString()
            .trimmed();
    };
    EXPECT_EQ(nome(), QStringLiteral("METALÚRGICA AURORA"));
    outra.send(QStringLiteral("confirma"));
    EXPECT_EQ(outra.readLine(), QStringLiteral("confirmado"));
    ASSERT_TRUE(outra.finish()) << outra.errors().toStdString();
    EXPECT_EQ(nome(), QStringLiteral("AURORA S.A."));
}

TEST_F(DesksTest, NumbersReservedByFourDesksAtOnceNeverRepeat)
{
    zktest::empregados::makeClient(db(), kIdCliente, QStringLiteral("METALÚRGICA AURORA"));
    constexpr int kDesks = 4;
    constexpr int kVezes = 15;
    std::vector<std::unique_ptr<zktest::Desk>> desks;
    for (int i = 1; i <= kDesks; ++i) {
        desks.push_back(std::make_unique<zktest::Desk>(
            QStringLiteral("reservaNumeros"), params(), QStringList { QString::number(kVezes), QString::number(i) }));
        ASSERT_TRUE(desks.back()->started());
    }
    QMap<QString, QList<int>> numeros;
    for (auto& d : desks) {
        ASSERT_TRUE(d->finish()) << d->errors().toStdString();
        const QStringList linhas = d->lines();
        EXPECT_EQ(linhas.size(), 3 * kVezes) << d->errors().toStdString();
        for (const QString& l : linhas) {
            bool ok = false;
            const int n = l.section(u' ', 1).toInt(&ok);
            EXPECT_TRUE(ok && n > 0) << l.toStdString() << "\n" << d->errors().toStdString();
            numeros[l.section(u' ', 0, 0)] << n;
        }
    }
    ASSERT_EQ(numeros.keys(), (QStringList { QStringLiteral("ASO"), QStringLiteral("NF"), QStringLiteral("PASTA") }));
    for (auto it = numeros.cbegin(); it != numeros.cend(); ++it) {
        EXPECT_EQ(it.value().size(), kDesks * kVezes) << it.key().toStdString();
        EXPECT_EQ(QSet<int>(it.value().cbegin(), it.value().cend()).size(), kDesks * kVezes)
            << it.key().toStdString() << ": a number was given twice";
    }
    // The invoice numbers are the run 1..n with no gap, and the database
    // holds each reservation once.
    QList<int> nf = numeros.value(QStringLiteral("NF"));
    std::sort(nf.begin(), nf.end());
    EXPECT_EQ(nf.first(), 1);
    EXPECT_EQ(nf.last(), kDesks * kVezes);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(DISTINCT ID_ASO) FROM ASO_NUMERO_CONTROLE")).toInt(),
        kDesks * kVezes);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(DISTINCT NR_PASTA) FROM EMPREGADO WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), kIdCliente } })
                  .toInt(),
        kDesks * kVezes);
}

TEST_F(DesksTest, AnEditSavedOverAnotherDesksChangeIsRefused)
{
    zktest::empregados::makeClient(db(), kIdCliente, QStringLiteral("METALÚRGICA AURORA"));
    zk::data::DataSet ds(db());
    ds.setSql(QStringLiteral("SELECT * FROM CLIENTE WHERE ID_CLIENTE = :ID"));
    ds.setTable(QStringLiteral("CLIENTE"), { QStringLiteral("ID_CLIENTE") });
    ds.setParam(QStringLiteral("ID"), kIdCliente);
    ds.open();
    ds.edit();
    ds.setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("METALÚRGICA AURORA LTDA"));

    // Meanwhile the other desk loads the same client and saves its change.
    zktest::Desk outra(
        QStringLiteral("alteraFantasia"), params(), { QString::number(kIdCliente), QStringLiteral("AURORA") });
    ASSERT_TRUE(outra.finish()) << outra.errors().toStdString();
    EXPECT_EQ(outra.lines(), QStringList { QStringLiteral("gravado") });

    try {
        ds.post();
        FAIL() << "an edit over another desk's change was saved";
    } catch (const zk::ConflictError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente."));
    }
    EXPECT_EQ(ds.state(), zk::data::DataSet::State::Edit); // what was typed is kept
    const auto linha
        = Sql::rows(db(), QStringLiteral("SELECT RAZAO_SOCIAL, FANTASIA FROM CLIENTE WHERE ID_CLIENTE = :ID"),
            { { QStringLiteral("ID"), kIdCliente } });
    ASSERT_EQ(linha.size(), 1u);
    EXPECT_EQ(linha[0].value(0).toString().trimmed(), QStringLiteral("METALÚRGICA AURORA"));
    EXPECT_EQ(linha[0].value(1).toString().trimmed(), QStringLiteral("AURORA"));

    // Loaded again, the edit saves and keeps the other desk's change.
    ds.cancel();
    ds.refresh();
    ds.edit();
    ds.setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("METALÚRGICA AURORA LTDA"));
    ASSERT_NO_THROW(ds.post());
    const auto depois
        = Sql::rows(db(), QStringLiteral("SELECT RAZAO_SOCIAL, FANTASIA FROM CLIENTE WHERE ID_CLIENTE = :ID"),
            { { QStringLiteral("ID"), kIdCliente } });
    EXPECT_EQ(depois[0].value(0).toString().trimmed(), QStringLiteral("METALÚRGICA AURORA LTDA"));
    EXPECT_EQ(depois[0].value(1).toString().trimmed(), QStringLiteral("AURORA"));
}

TEST_F(DesksTest, AccentedTextWrittenByOneDeskReadsTheSameAtAnother)
{
    // Every letter of Portuguese with its accents, and WIN1252's other signs.
    const QString nome = QStringLiteral("ÁÀÂÃÉÊÍÓÔÕÚÜÇ áàâãéêíóôõúüç ºª§ € “aspas” – ñ");
    zktest::empregados::makeClient(db(), kIdCliente, nome);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :ID"),
                  { { QStringLiteral("ID"), kIdCliente } })
                  .toString()
                  .trimmed(),
        nome);
    zktest::empregados::makeClient(db(), kIdCliente + 1, QStringLiteral("AÇÚCAR E CAFÉ SÃO JOÃO"));

    zktest::Desk outra(QStringLiteral("leCliente"), params(),
        { QString::number(kIdCliente), QStringLiteral("%acucar e cafe sao joao%") });
    ASSERT_TRUE(outra.finish()) << outra.errors().toStdString();
    // The search ignores case and accents (WIN_PTBR) on the server too.
    EXPECT_EQ(outra.lines(), (QStringList { nome, QStringLiteral("1") }));
}

// A write on a row another desk holds (an UPDATE it has not committed) does
// not wait for ever: it gives up within the lock time-out with the message
// that says what to do, and writes nothing. Once the other desk commits, the
// write is refused as made over another desk's change (the row no longer
// holds what was loaded); once it rolls back, the write goes through.
TEST_F(DesksTest, AWriteOnARowAnotherDeskHoldsGivesUpWithinTheLockTimeOut)
{
    constexpr int kEspera = 2; // seconds
    const TempoDeEspera espera(kEspera);
    const QString emUso
        = QStringLiteral("Os dados estão em uso por outra estação. Tente novamente em alguns instantes.");
    const auto texto = [&](const QString& sql, int id) {
        return Sql::value(db(), sql, { { QStringLiteral("ID"), id } }).toString().trimmed();
    };
    const auto auditoria
        = [&] { return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL")).toInt(); };

    // One write of this desk: prepared before the other desk takes the row,
    // run while it holds it and again after it let go; `gravou` tells whether
    // the database holds what the write wrote.
    struct Escrita {
        QString linha; // the row the other desk holds: "cliente" or "empregado"
        int id = 0;
        std::function<void()> grava;
        std::function<bool()> gravou;
    };
    struct Caso {
        const char* nome;
        QString fim; // what the other desk does after the time-out
        bool conflito; // the write is then refused as a conflict
    };
    const std::vector<Caso> casos = {
        { "DataSet::post, a outra estação confirma", QStringLiteral("confirma"), true },
        { "DataSet::post, a outra estação desfaz", QStringLiteral("desfaz"), false },
        { "Empregados::salva, a outra estação confirma", QStringLiteral("confirma"), true },
        { "Empregados::salva, a outra estação desfaz", QStringLiteral("desfaz"), false },
    };
    int proximo = kIdCliente;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const bool porDataSet = QString::fromUtf8(caso.nome).startsWith(QStringLiteral("DataSet"));
        const int idCliente = ++proximo;
        const auto cli = zktest::empregados::makeClient(db(), idCliente, QStringLiteral("METALÚRGICA AURORA"));

        Escrita escrita;
        std::unique_ptr<zk::data::DataSet> ds;
        Empregados::Contexto ctx;
        QVariantMap empregado;
        if (porDataSet) {
            // The client loaded and edited in a data set.
            ds = std::make_unique<zk::data::DataSet>(db());
            ds->setSql(QStringLiteral("SELECT * FROM CLIENTE WHERE ID_CLIENTE = :ID"));
            ds->setTable(QStringLiteral("CLIENTE"), { QStringLiteral("ID_CLIENTE") });
            ds->setParam(QStringLiteral("ID"), idCliente);
            ds->open();
            ds->edit();
            ds->setValue(QStringLiteral("FANTASIA"), QStringLiteral("AURORA"));
            escrita = { QStringLiteral("cliente"), idCliente, [&] { ds->post(); },
                [&] {
                    return texto(QStringLiteral("SELECT FANTASIA FROM CLIENTE WHERE ID_CLIENTE = :ID"), idCliente)
                        == QStringLiteral("AURORA");
                } };
        } else {
            // An employee loaded for an alteration of the name.
            ctx.idClienteSel = idCliente;
            ctx.idEmpresa = 1;
            ctx.idUsuario = 1;
            ctx.agora = QDateTime::currentDateTime();
            const auto novo
                = Empregados::salva(db(), zktest::empregados::makeEmployee(cli, QStringLiteral("CARLOS")), ctx);
            ctx.alteracao = true;
            ctx.nomeAnterior = QStringLiteral("CARLOS");
            ctx.carregado = Empregados::carregaEmpregado(db(), idCliente, novo.codigo);
            ASSERT_FALSE(ctx.carregado.isEmpty());
            empregado = novo.valores;
            empregado.insert(QStringLiteral("NOME"), QStringLiteral("CARLOS ALBERTO"));
            escrita = { QStringLiteral("empregado"), novo.codigo, [&] { Empregados::salva(db(), empregado, ctx); },
                [&, codigo = novo.codigo] {
                    return texto(QStringLiteral("SELECT NOME FROM EMPREGADO WHERE CODIGO = :ID"), codigo)
                        == QStringLiteral("CARLOS ALBERTO");
                } };
        }
        const int auditoriaAntes = auditoria();

        zktest::Desk outra(QStringLiteral("seguraLinha"), params(),
            { escrita.linha, QString::number(escrita.id), QStringLiteral("OUTRA ESTAÇÃO") });
        ASSERT_EQ(outra.readLine(), QStringLiteral("segurando")) << outra.errors().toStdString();

        // A write that waited for ever would go through once the other desk's
        // guard gives the row up after a minute.
        try {
            escrita.grava();
            ADD_FAILURE() << "a write on a row another desk holds went through";
        } catch (const zk::DbError& e) {
            EXPECT_EQ(e.kind(), zk::DbError::Kind::LockTimeout) << e.fullText().toStdString();
            EXPECT_EQ(e.message(), emUso);
        }
        // The other desk saw the write waiting on its lock, with the limit set.
        EXPECT_EQ(outra.readLine().toStdString(), "esperando " + std::to_string(kEspera))
            << "it did not wait for the lock, or not within the time-out";
        EXPECT_FALSE(escrita.gravou());
        EXPECT_EQ(auditoria(), auditoriaAntes); // no audit row of the refused rename
        if (ds) {
            EXPECT_EQ(ds->state(), zk::data::DataSet::State::Edit); // what was typed is kept
        }

        outra.send(caso.fim);
        EXPECT_EQ(outra.readLine(),
            caso.fim == QStringLiteral("confirma") ? QStringLiteral("confirmado") : QStringLiteral("desfeito"));
        ASSERT_TRUE(outra.finish()) << outra.errors().toStdString();

        if (caso.conflito) {
            EXPECT_THROW(escrita.grava(), zk::ConflictError);
            EXPECT_FALSE(escrita.gravou());
        } else {
            EXPECT_NO_THROW(escrita.grava());
            EXPECT_TRUE(escrita.gravou());
        }
        // The other desk's change stays when it committed, and is gone when
        // it rolled back.
        const QString daOutra = escrita.linha == QStringLiteral("cliente")
            ? texto(QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :ID"), escrita.id)
            : texto(QStringLiteral("SELECT RG FROM EMPREGADO WHERE CODIGO = :ID"), escrita.id);
        EXPECT_EQ(daOutra == QStringLiteral("OUTRA ESTAÇÃO"), caso.fim == QStringLiteral("confirma"));
    }
}

} // namespace
