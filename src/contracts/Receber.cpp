/*
 * Turns a service's payment plan into receivable rows and keeps the stored rows in step with it.
 * The value functions split the total, validaPlano judges a plan without touching the database,
 * parcelas expands it in memory, and regenera swaps the stored rows for the result in one
 * transaction. parcelas repeats none of the plan checks, so validaPlano has to pass first. The
 * count the operator agreed to comes back to regenera, which compares it with a fresh one.
 */
#include "contracts/Receber.h"

#include "core/GeralDatas.h"
#include "core/GeralDominio.h"
#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <map>

namespace Sql = zk::data::Sql;
using zk::ValidationError;

namespace Receber {

namespace {

// A valid date becomes that day's midnight; an invalid one becomes a NULL that still carries the
// date-time type for the binding.
QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime())) : QVariant(QMetaType(QMetaType::QDateTime));
}

QVariantMap chave(const Contrato& k, const QString& servico)
{
    return { { QStringLiteral("E"), k.idEmpresa }, { QStringLiteral("K"), k.idContrato },
        { QStringLiteral("S"), servico } };
}

// The company's history named after the service; created when missing. The
// receivables list and the history register read a company's histories only.
int historico(zk::data::Connection& c, int idEmpresa, const QString& servico, const QString& descricao)
{
    // Cut to 60 characters before the search, so the text looked up is exactly the text stored.
    // Cutting only at the insert would miss a long name every time and add another history at each
    // save.
    const QString texto = (servico + QLatin1Char('-') + descricao).left(60);
    const QVariant id = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_HISTORICO FROM HISTORICOS WHERE ID_EMPRESA = :E AND DESCRICAO = :D "
                       "ORDER BY ID_HISTORICO"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("D"), texto } });
    if (id.isValid())
        return id.toInt();
    const int novo = int(Sql::nextId(c, QStringLiteral("CODIGO_HISTORICO")));
    Sql::exec(c,
        QStringLiteral("INSERT INTO HISTORICOS (ID_EMPRESA, ID_HISTORICO, DESCRICAO, RATEIO) VALUES (:E, :H, :D, 'N')"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("H"), novo }, { QStringLiteral("D"), texto } });
    return novo;
}

} // namespace

// Works in whole centavos so that the division loses nothing: 100.00 in 3 gives 33.33, 33.33 and
// 33.34, since the last takes 10000 - 3333 × 2 = 3334.
QList<Moeda> valoresParcelas(Moeda total, Moeda entrada, int parcelas)
{
    QList<Moeda> r;
    if (parcelas <= 0)
        return r;
    // Held at zero, because a down payment above the total would otherwise spread negative
    // instalments.
    const std::int64_t resto = std::max<std::int64_t>(0, (total - entrada).centavos());
    const std::int64_t cada = resto / parcelas;
    for (int n = 1; n <= parcelas; ++n)
        r << Moeda::fromCentavos(n < parcelas ? cada : resto - cada * (parcelas - 1));
    return r;
}

Moeda valorParcela(Moeda total, Moeda entrada, int parcelas)
{
    const QList<Moeda> v = valoresParcelas(total, entrada, parcelas);
    return v.isEmpty() ? Moeda() : v.first();
}

// The tests stop at the first failure. A single payment returns before the instalment fields are
// looked at, so values left there cannot refuse it. Only an undated single payment gives a
// question; nullopt means there is nothing to confirm.
std::optional<QString> validaPlano(const Plano& p, const Contrato& k, const QDate& hoje)
{
    if (p.total <= Moeda())
        return std::nullopt;
    if (p.avista) {
        if (p.dataAvista.isValid()) {
            if (k.inicio.isValid() && p.dataAvista < k.inicio)
                throw ValidationError(QStringLiteral("A data contida no campo [Data Pgto. À Vista] é menor que a \n"
                                                     "data do início do contrato. Favor corrigir"),
                    QStringLiteral("DATA_PGTO_AVISTA"));
            return std::nullopt;
        }
        const QString dia = hoje.toString(QStringLiteral("dd/MM/yyyy"));
        // Without a typed date the row would be due today, which must not fall before the contract
        // begins: a start of 10/05 is refused on 08/05, while on 10/05 the question follows.
        if (k.inicio.isValid() && k.inicio > hoje)
            throw ValidationError(
                QStringLiteral("A forma de pagamento deste serviço é À VISTA.\n\nO campo [Data Pgto. À Vista] não foi "
                               "preenchido, assim sendo, \na data do lançamento gerado no Contas a Receber seria a de "
                               "hoje: %1, \nporém a data de hoje é menor que a do contrato, assim sendo você \ndeve "
                               "preencher o campo [Data Pgto. À vista] ou atualizar a data do sistema.")
                    .arg(dia),
                QStringLiteral("DATA_PGTO_AVISTA"));
        return QStringLiteral("A forma de pagamento deste serviço é À VISTA.\n\nO campo [Data Pgto. À Vista] não foi "
                              "preenchido, assim sendo, \na data do lançamento gerado no Contas a Receber será a de "
                              "hoje: %1, \nque será usada para processar as Notas Fiscais e Boletos do mes "
                              "correspondente.\n\nConfirma este lançamento?")
            .arg(dia);
    }
    if (p.entrada) {
        if (p.valorEntrada <= Moeda())
            throw ValidationError(QStringLiteral("Favor informar o Valor da Entrada."), QStringLiteral("VLR_ENTRADA"));
        // A down payment above the total would write receivables of more
        // than the service is worth; equal to it leaves instalments of 0.
        if (p.valorEntrada > p.total)
            throw ValidationError(QStringLiteral("O Valor da Entrada não pode ser maior que o Valor Total do serviço."),
                QStringLiteral("VLR_ENTRADA"));
        if (!p.dataEntrada.isValid())
            throw ValidationError(
                QStringLiteral("Favor informar a Data da Entrada."), QStringLiteral("DATA_DA_ENTRADA"));
    }
    if (p.parcelas <= 0)
        throw ValidationError(QStringLiteral("Favor informar a Quantidade de Parcelas"), QStringLiteral("QTD_PARC"));
    if (!p.primeiraParcela.isValid())
        throw ValidationError(
            QStringLiteral("Favor informar a data da 1ª parcela."), QStringLiteral("DATA_PRIMEIRA_PARCELA"));
    // The later due dates are stepped from this one, so its day has to agree with the contract.
    // With a due day of 10, 10/06 passes and 11/06 is refused.
    if (p.primeiraParcela.day() != k.diaVencimento)
        throw ValidationError(QStringLiteral("O dia do mês da Data da 1ª parcela não corresponde \nao dia do "
                                             "vencimento informado no cadastro do contrato. "),
            QStringLiteral("DATA_PRIMEIRA_PARCELA"));
    if (p.entrada && p.primeiraParcela < p.dataEntrada)
        throw ValidationError(QStringLiteral("A data da 1ª parcela deve ser superior \na data da entrada. "),
            QStringLiteral("DATA_PRIMEIRA_PARCELA"));
    return std::nullopt;
}

// The number of rows, their dates and their values follow from the plan and `hoje` alone; the
// contract supplies only texts. regenera depends on that when it takes row i of a second list
// built for another client.
QList<Parcela> parcelas(const Plano& p, const Contrato& k, const QDate& hoje)
{
    QList<Parcela> r;
    if (p.total <= Moeda())
        return r;
    const QString cliente = QStringLiteral("Cliente: ") + k.nomeCliente;
    const QString contrato = QString::number(k.idContrato);
    if (p.avista) {
        r << Parcela { p.dataAvista.isValid() ? p.dataAvista : hoje, p.total, 0, true, false,
            QStringLiteral("À VISTA - Contrato: ") + contrato + QLatin1Char(' ') + cliente };
        return r;
    }
    // The down payment is taken as it stands, here and in the test below, without looking at the
    // `entrada` flag. A caller whose plan has the flag off must pass an amount of zero, or the row
    // is still created.
    const QList<Moeda> valores = valoresParcelas(p.total, p.valorEntrada, p.parcelas);
    QDate vencimento = p.primeiraParcela;
    for (int n = 1; n <= valores.size(); ++n) {
        r << Parcela { vencimento, valores[n - 1], n, false, false,
            QStringLiteral("Parcela n. ") + Geral::StrZero(n, 2) + QLatin1Char(' ') + cliente };
        vencimento = Geral::SomaMes(vencimento, 1);
    }
    if (p.valorEntrada > Moeda())
        r << Parcela { p.dataEntrada, p.valorEntrada, 0, false, true,
            QStringLiteral("ENTRADA Contrato: ") + contrato + QLatin1Char(' ') + cliente };
    return r;
}

int movimentosDoServico(zk::data::Connection& c, const Contrato& k, const QString& servico)
{
    return Sql::value(c,
        QStringLiteral("SELECT COUNT(*) FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND CODIGO_CONTRATO = :K "
                       "AND CODIGO_SERVICO = :S"),
        chave(k, servico))
        .toInt();
}

QString perguntaMovimentos(int quantos)
{
    return QStringLiteral("Este serviço possui %1 lançamento(s) já baixado(s) no Fluxo de Caixa.\n\n"
                          "Ao gravar, as parcelas do Contas a Receber serão geradas novamente e esses "
                          "lançamentos serão excluídos.\n\nConfirma a exclusão?")
        .arg(quantos);
}

// The order matters: the rows of other clients are noted before the delete that removes them, and
// the cash-book rows are counted under lock before they are deleted and the plan is written. An
// exception on the way leaves before the commit.
void regenera(zk::data::Connection& c, const Contrato& k, const QString& servico, const QString& descricaoServico,
    const Plano& p, const QDate& hoje, int movimentosConfirmados)
{
    zk::data::Transaction t(c);
    // Receivables of another client are those a move of the contract left
    // with its former client (billed or settled before the move): the rows
    // written for their due dates stay that client's.
    std::map<QDate, Contrato> deixadas;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT r.DATA_VENCIMENTO, r.ID_CLIENTE, k.RAZAO_SOCIAL FROM RECEBER r "
                            "LEFT JOIN CLIENTE k ON k.ID_CLIENTE = r.ID_CLIENTE WHERE r.ID_EMPRESA = :E "
                            "AND r.CODIGO_CONTRATO = :K AND r.CODIGO_SERVICO = :S AND r.ID_CLIENTE <> :C"),
             { { QStringLiteral("E"), k.idEmpresa }, { QStringLiteral("K"), k.idContrato },
                 { QStringLiteral("S"), servico }, { QStringLiteral("C"), k.idCliente } })) {
        // Only the client's id and name are swapped, so the plan expands to the same rows for it.
        // With two rows on one due date, emplace keeps the first one read.
        Contrato antigo = k;
        antigo.idCliente = r.value(1).toInt();
        antigo.nomeCliente = r.value(2).toString();
        deixadas.emplace(r.value(0).toDateTime().date(), antigo);
    }
    // The receivables go first: a settlement of one of them at another desk
    // now waits for this save or fails, rather than booking in between.
    Geral::DeletaReceber(c, k.idEmpresa, k.idContrato, servico);
    // Counted again under lock, as this transaction sees them: the operator
    // agreed to remove the rows counted before the save, never one that
    // another desk booked since.
    const int n = int(Sql::rows(c,
        QStringLiteral("SELECT CODIGO FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND CODIGO_CONTRATO = :K "
                       "AND CODIGO_SERVICO = :S WITH LOCK"),
        chave(k, servico))
                          .size());
    // Confirmed 0 and found 2 stops with the first line of the question as message. Confirmed 2
    // with 3 or 0 found is a conflict, and confirmed 2 with 2 found goes on to the delete.
    if (n > 0 && movimentosConfirmados <= 0)
        throw zk::Error(perguntaMovimentos(n).section(QLatin1Char('\n'), 0, 0));
    if (n != movimentosConfirmados && movimentosConfirmados > 0)
        throw zk::ConflictError(QStringLiteral("MOVIMENTACAO: %1 lançamento(s) confirmado(s), %2 no banco")
                                    .arg(movimentosConfirmados)
                                    .arg(n));
    if (n > 0)
        Sql::exec(c,
            QStringLiteral(
                "DELETE FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND CODIGO_CONTRATO = :K AND CODIGO_SERVICO = :S"),
            chave(k, servico));
    // A plan with a total of zero gives no rows: the old receivables are deleted by now, and
    // neither a history nor a receivable is created.
    const QList<Parcela> linhas = parcelas(p, k, hoje);
    if (!linhas.isEmpty()) {
        const int idHistorico = historico(c, k.idEmpresa, servico, descricaoServico);
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            // The match is by due date alone, so a former client keeps a row only where the new
            // plan has one on that same date; the others go to the contract's client.
            const auto antigo = deixadas.find(linhas[i].vencimento);
            const Contrato& dono = antigo != deixadas.end() ? antigo->second : k;
            // The same plan for the former client: the same rows, its name in the note.
            const Parcela l = &dono == &k ? linhas[i] : parcelas(p, dono, hoje)[i];
            // Only the client varies between owners; the keys stay the contract's. The number is
            // NULL where `numero` is 0, and the two flags are written as 'S' or NULL, not 'N'.
            Sql::exec(c,
                QStringLiteral("INSERT INTO RECEBER (ID_CLIENTE, ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, CODIGO, "
                               "DATA_VENCIMENTO, VALOR, NUMERO_PARCELA, ID_HISTORICO, OBS, AVISTA, ENTRADA) "
                               "VALUES (:C, :E, :K, :S, NEXT VALUE FOR CODIGO_RECEBER, :D, :V, :N, :H, :O, :A, :EN)"),
                { { QStringLiteral("C"), dono.idCliente }, { QStringLiteral("E"), k.idEmpresa },
                    { QStringLiteral("K"), k.idContrato }, { QStringLiteral("S"), servico },
                    { QStringLiteral("D"), data(l.vencimento) }, { QStringLiteral("V"), l.valor.toDouble() },
                    { QStringLiteral("N"), l.numero > 0 ? QVariant(l.numero) : QVariant(QMetaType(QMetaType::Int)) },
                    { QStringLiteral("H"), idHistorico }, { QStringLiteral("O"), l.obs.left(150) },
                    { QStringLiteral("A"),
                        l.avista ? QVariant(QStringLiteral("S")) : QVariant(QMetaType(QMetaType::QString)) },
                    { QStringLiteral("EN"),
                        l.entrada ? QVariant(QStringLiteral("S")) : QVariant(QMetaType(QMetaType::QString)) } });
        }
    }
    t.commit();
}

} // namespace Receber
