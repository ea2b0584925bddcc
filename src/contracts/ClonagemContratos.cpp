/*
 * Copies a contract row, its services and its price items onto another client inside one
 * transaction, and has the receivables generated anew. clona locks the target client's row,
 * repeats the recusaDestino test under that lock, then inserts the contract, its services and its
 * items under a new id. Each copied row takes the same path: valores turns the record into a map,
 * the key fields are overwritten with the clone's own, and insercao builds an INSERT whose
 * parameters carry the column names. The contract goes in first because the later steps work from
 * its id.
 */
#include "contracts/ClonagemContratos.h"

#include "contracts/Receber.h"
#include "contracts/ServicosContrato.h"
#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace ClonagemContratos {

namespace {

// The contract's columns the clone copies; the eSocial prices stay empty.
const QStringList& colunasContrato()
{
    // The company, the id and the client are missing here on purpose: clona puts them in front
    // with its own values, and naming them twice would break the INSERT. Names are upper case to
    // match the keys valores produces.
    static const QStringList c { QStringLiteral("DATA_INICIO"), QStringLiteral("DATA_FIM"), QStringLiteral("VLR_TOTAL"),
        QStringLiteral("ILIMITADO"), QStringLiteral("QTD_EXAMES"), QStringLiteral("QTD_FUNC"),
        QStringLiteral("QTD_MINIMA_CONSIDERAR"), QStringLiteral("ATIVO"), QStringLiteral("DIA_VENCIMENTO"),
        QStringLiteral("VLR_CALCULO_POR_FUNC_MES"), QStringLiteral("CALCULO_POR_FUNC_MES"),
        QStringLiteral("CONSIDERAR_VALOR_MIN_PRIM_PARC"), QStringLiteral("VLR_COBRAR_LIMITE_QTD_MIN"),
        QStringLiteral("VLR_MIN_PRIM_PARC"), QStringLiteral("CONSIDERAR_TEMPO_APOS_DEMISSAO"),
        QStringLiteral("TEMPO_APOS_DEMISSAO_DIAS"), QStringLiteral("CALCULO_POR_QTD_FUNC_MES"),
        QStringLiteral("TIPO_TEXTO_PADRAO") };
    return c;
}

// The service columns carried over. The two key columns are added by clona, and DESCRICAO_SERVICO,
// which comes from the join with SERVICOS, must stay out because it is not a column of
// CONTRATO_SERVICOS.
const QStringList& colunasServico()
{
    static const QStringList c { QStringLiteral("CODIGO_SERVICO"), QStringLiteral("QTD_PARC"),
        QStringLiteral("VLR_TOTAL"), QStringLiteral("VLR_PARCELA"), QStringLiteral("VLR_ENTRADA"),
        QStringLiteral("AVISTA"), QStringLiteral("DETALHAMENTO"), QStringLiteral("DATA_PRIMEIRA_PARCELA"),
        QStringLiteral("ENTRADA"), QStringLiteral("DATA_DA_ENTRADA"), QStringLiteral("FATURAMENTO_FUTURO"),
        QStringLiteral("DATA_PGTO_AVISTA"), QStringLiteral("TIPO_FATURAMENTO"), QStringLiteral("NAO_MOSTRAR_NO_CONT"),
        QStringLiteral("COBRAR_VALOR_FIXO"), QStringLiteral("VALOR_FIXO") };
    return c;
}

// Keys are put in upper case so that lookups do not depend on how the driver reports field names.
// If two fields share a name, the later one wins.
QVariantMap valores(const QSqlRecord& r)
{
    QVariantMap m;
    for (int i = 0; i < r.count(); ++i)
        m.insert(r.fieldName(i).toUpper(), r.value(i));
    return m;
}

// The template supplies the first colon and the second join the others: columns A and B give "(A,
// B) VALUES (:A, :B)". The list therefore decides what is written, even when the map holds more.
QString insercao(const QString& tabela, const QStringList& cols)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
        .arg(tabela, cols.join(QStringLiteral(", ")), cols.join(QStringLiteral(", :")));
}

void passo(const Andamento& a, const QString& texto)
{
    if (a.passo)
        a.passo(texto);
}

} // namespace

// An answer given outside clona can be overtaken by another desk, so clona asks again once it
// holds the lock.
QString recusaDestino(zk::data::Connection& c, int idEmpresa, int idClienteDestino)
{
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM CONTRATO WHERE ID_EMPRESA = :E AND CODIGO_CLIENTE = :C"),
               { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), idClienteDestino } })
               .isValid()
        ? kDestinoComContrato
        : QString();
}

QString pergunta(const QString& origem, const QString& destino)
{
    // Both names are filled in by one arg call, so a "%2" inside the first name is not taken for a
    // marker. Accents are removed afterwards, from the names too.
    return Geral::RemoveAcentos(QStringLiteral("Confirma a clonagem do contrato do cliente origem:\n%1\n"
                                               "para o cliente destino:\n%2 ?")
                                    .arg(origem, destino));
}

int clona(zk::data::Connection& c, int idEmpresa, int idContrato, int idClienteDestino, const QDate& hoje,
    const Andamento& andamento)
{
    const QVariantMap k { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idContrato } };
    zk::data::Transaction t(c);
    // The target's row locked: a desk saving a contract for it waits, and
    // the check below sees a contract another desk committed first.
    const QVariant nome
        = Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C WITH LOCK"),
            { { QStringLiteral("C"), idClienteDestino } });
    if (!nome.isValid())
        throw zk::Error(QStringLiteral("Cliente destino não cadastrado."));
    if (!recusaDestino(c, idEmpresa, idClienteDestino).isEmpty())
        throw zk::Error(kDestinoComContrato);
    const auto origem
        = Sql::rows(c, QStringLiteral("SELECT * FROM CONTRATO WHERE ID_EMPRESA = :E AND ID_CONTRATO = :K"), k);
    if (origem.empty())
        throw zk::Error(QStringLiteral("O contrato %1 não existe mais no banco de dados.").arg(idContrato));

    // The callbacks run while the transaction is open and the client's row locked, so a slow one
    // keeps other desks waiting.
    passo(andamento, QStringLiteral("Clonando contrato...(Passo 1 de 3)"));
    const int novo = int(Sql::nextId(c, QStringLiteral("CODIGO_CONTRATO")));
    QVariantMap p = valores(origem.front());
    // These three replace the source's own values in the map; without them the copy would be
    // written with the source's key and client.
    p.insert(QStringLiteral("ID_EMPRESA"), idEmpresa);
    p.insert(QStringLiteral("ID_CONTRATO"), novo);
    p.insert(QStringLiteral("CODIGO_CLIENTE"), idClienteDestino);
    QStringList cols { QStringLiteral("ID_EMPRESA"), QStringLiteral("ID_CONTRATO"), QStringLiteral("CODIGO_CLIENTE") };
    cols << colunasContrato();
    Sql::exec(c, insercao(QStringLiteral("CONTRATO"), cols), p);

    passo(andamento, QStringLiteral("Clonando serviços...(Passo 2 de 3)"));
    ServicosContrato::Contrato destino = ServicosContrato::contrato(c, idEmpresa, novo);
    // The left join keeps a service whose code is no longer in SERVICOS; its description is then
    // empty.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT CS.*, S.DESCRICAO AS DESCRICAO_SERVICO FROM CONTRATO_SERVICOS CS "
                            "LEFT JOIN SERVICOS S ON S.ID_EMPRESA = CS.ID_EMPRESA AND S.CODIGO = CS.CODIGO_SERVICO "
                            "WHERE CS.ID_EMPRESA = :E AND CS.CODIGO_CONTRATO = :K"),
             k)) {
        QVariantMap s = valores(r);
        s.insert(QStringLiteral("ID_EMPRESA"), idEmpresa);
        s.insert(QStringLiteral("CODIGO_CONTRATO"), novo);
        QStringList cs { QStringLiteral("ID_EMPRESA"), QStringLiteral("CODIGO_CONTRATO") };
        cs << colunasServico();
        Sql::exec(c, insercao(QStringLiteral("CONTRATO_SERVICOS"), cs), s);
        const QString servico = s.value(QStringLiteral("CODIGO_SERVICO")).toString().trimmed();
        // The source's receivables are not read: the payment plan in the copied row is what the
        // target's are generated from.
        Receber::regenera(c, destino.receber, servico, s.value(QStringLiteral("DESCRICAO_SERVICO")).toString(),
            ServicosContrato::plano(s), hoje, false);
    }

    passo(andamento, QStringLiteral("Clonando Itens...(Passo 3 de 3)"));
    const auto itens = Sql::rows(c,
        QStringLiteral("SELECT ID_SERVICO, CODIGO, VALOR FROM CONTRATOS_SERV_ITENS WHERE ID_EMPRESA = :E "
                       "AND ID_CONTRATO = :K"),
        k);
    int feitos = 0;
    for (const QSqlRecord& r : itens) {
        QVariantMap i = valores(r);
        i.insert(QStringLiteral("ID_EMPRESA"), idEmpresa);
        i.insert(QStringLiteral("ID_CONTRATO"), novo);
        Sql::exec(c,
            insercao(QStringLiteral("CONTRATOS_SERV_ITENS"),
                { QStringLiteral("ID_EMPRESA"), QStringLiteral("ID_CONTRATO"), QStringLiteral("ID_SERVICO"),
                    QStringLiteral("CODIGO"), QStringLiteral("VALOR") }),
            i);
        // With 3 items this reports 33, 66 and 100. With no items the loop is not entered, so
        // there is no division by zero and no progress call.
        if (andamento.progresso)
            andamento.progresso(int(++feitos * 100 / qsizetype(itens.size())));
    }
    t.commit();
    return novo;
}

} // namespace ClonagemContratos
