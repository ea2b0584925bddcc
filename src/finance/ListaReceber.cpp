/*
 * Supplies the receivables screen and its print with a company's rows, and holds the screen's
 * rules for colours and filter dates. lista reads the rows, marca turns a row's three flags into
 * one mark and cores turns the mark into colours, which legenda explains to the user. detalhe
 * looks up the names for one row, while impressao runs a separate query for the print. corrigeData
 * and recusaDatas deal with the typed date range: the first works on the text, the second on
 * parsed dates.
 */
#include "finance/ListaReceber.h"

#include "core/GeralDatas.h"
#include "finance/LeituraValores.h"
#include "platform/data/Sql.h"

using zk::data::Sql::rowValues;

namespace ListaReceber {

namespace {

using LeituraValores::moeda;

// A darker red than pure red: pure red on the light background does not
// reach a readable contrast.
const QColor kVermelho(192, 0, 0);

// Only "S" counts as yes; null, empty or any other text is no.
bool sim(const QVariant& v)
{
    return v.toString().trimmed() == u"S";
}

} // namespace

QList<Linha> lista(zk::data::Connection& c, int empresa)
{
    QList<Linha> r;
    // The left join keeps a receivable whose history is not registered, with an empty description.
    // The columns are read below by position, so the select list and the indexes must change
    // together.
    const auto v = rowValues(c,
        QStringLiteral("SELECT r.CODIGO, r.ID_CLIENTE, r.CODIGO_CONTRATO, r.CODIGO_SERVICO, r.DATA_VENCIMENTO, "
                       "r.VALOR, r.NUMERO_PARCELA, h.DESCRICAO, r.HISTORICO, r.OBS, r.FATURAMENTO_FUTURO, "
                       "r.ENTRADA, r.AVISTA FROM RECEBER r LEFT JOIN HISTORICOS h ON h.ID_EMPRESA = r.ID_EMPRESA "
                       "AND h.ID_HISTORICO = r.ID_HISTORICO "
                       "WHERE r.ID_EMPRESA = :E "
                       "ORDER BY r.ID_CLIENTE, r.CODIGO_SERVICO, r.DATA_VENCIMENTO, h.DESCRICAO, r.CODIGO"),
        { { QStringLiteral("E"), empresa } });
    for (qsizetype i = 0; i < v.size(); ++i) {
        const auto x = v[i];
        Linha l;
        l.codigo = x.value(0).toInt();
        l.idCliente = x.value(1).toInt();
        l.contrato = x.value(2).toInt();
        l.servico = x.value(3).toString().trimmed();
        l.vencimento = x.value(4).toDate();
        l.valor = moeda(x.value(5));
        // Left unset for null, so that a missing instalment number is not mistaken for 0.
        if (!x.value(6).isNull())
            l.parcela = x.value(6).toInt();
        l.historico = x.value(7).toString().trimmed();
        l.textoHistorico = x.value(8).toString().trimmed();
        l.obs = x.value(9).toString().trimmed();
        l.faturamentoFuturo = sim(x.value(10));
        l.entrada = sim(x.value(11));
        l.avista = sim(x.value(12));
        r << l;
    }
    return r;
}

// Each later test overrides the earlier one, which makes the order the priority: cash over down
// payment over future billing. A row flagged both `entrada` and `avista` becomes Marca::AVista.
Marca marca(bool faturamentoFuturo, bool entrada, bool avista)
{
    Marca m = Marca::Padrao;
    if (faturamentoFuturo)
        m = Marca::FaturamentoFuturo;
    if (entrada)
        m = Marca::Entrada;
    if (avista)
        m = Marca::AVista;
    return m;
}

// Each pair is text colour, then background. Marca::Padrao returns the default-constructed Cores.
Cores cores(Marca m)
{
    switch (m) {
    case Marca::FaturamentoFuturo:
        return { kVermelho, QColor(244, 255, 255) };
    case Marca::Entrada:
        return { QColor(0, 0, 128), QColor(191, 223, 255) };
    case Marca::AVista:
        return { QColor(0, 0, 0), QColor(191, 255, 207) };
    case Marca::Padrao:
        break;
    }
    return {};
}

// The colours repeat those in cores, but with the background before the text colour. Changing a
// colour there means changing it here too, or the legend no longer matches the rows.
const QList<Legenda>& legenda()
{
    static const QList<Legenda> l {
        { QStringLiteral("Faturamento na entrega do serviço"), QStringLiteral("VERMELHO SOBRE ROSA CLARO"),
            QColor(244, 255, 255), kVermelho },
        { QStringLiteral("Entrada"), QStringLiteral("AZUL MARINHO SOBRE AZUL CLARO"), QColor(191, 223, 255),
            QColor(0, 0, 128) },
        { QStringLiteral("Parcelas"), QStringLiteral("COR PADRÃO"), QColor(232, 255, 255), QColor(0, 0, 0) },
        { QStringLiteral("À Vista"), QStringLiteral("PRETO SOBRE VERDE CLARO"), QColor(191, 255, 207),
            QColor(0, 0, 0) },
    };
    return l;
}

Detalhe detalhe(zk::data::Connection& c, int empresa, const Linha& l)
{
    Detalhe d;
    d.cliente = zk::data::Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), l.idCliente } })
                    .toString()
                    .trimmed();
    // FIRST 1 limits the result to one row, as a single value is read from it.
    d.centroCusto = zk::data::Sql::value(c,
        QStringLiteral("SELECT FIRST 1 cc.DESCRICAO FROM SERVICOS s JOIN CENTRO_CUSTOS cc "
                       "ON cc.ID_EMPRESA = s.ID_EMPRESA AND cc.CODIGO = s.CENTRO_CUSTO "
                       "WHERE s.ID_EMPRESA = :E AND s.CODIGO = :S"),
        { { QStringLiteral("E"), empresa }, { QStringLiteral("S"), l.servico } })
                        .toString()
                        .trimmed();
    return d;
}

QString corrigeData(const QString& texto, bool inicial)
{
    // Without slashes and blanks, an untouched date mask such as "  /  /    " becomes empty. It
    // then counts as no date and is returned unchanged instead of being replaced.
    QString digitos = texto;
    digitos.remove(u'/').remove(u' ');
    if (digitos.isEmpty() || Geral::DataValida(texto))
        return texto;
    // A date refused by DataValida becomes the outer limit on its own side, so the range widens
    // and does not cut rows off. If "31/02/2024" is refused, it becomes "01/01/1900" as the
    // initial date and "31/12/2029" as the final one.
    return inicial ? QStringLiteral("01/01/1900") : QStringLiteral("31/12/2029");
}

// Compares only when both dates are valid, so a half-filled range is accepted, and so are equal
// dates. For 10/05 to 01/05 the message depends on the field being left: Texto::InicialMaior from
// the initial one, Texto::FinalMenor from the other.
std::optional<QString> recusaDatas(const QDate& inicial, const QDate& final, bool saindoDaInicial)
{
    if (!inicial.isValid() || !final.isValid() || inicial <= final)
        return std::nullopt;
    return saindoDaInicial ? Texto::InicialMaior : Texto::FinalMenor;
}

QList<Impressa> impressao(zk::data::Connection& c, int empresa)
{
    QList<Impressa> r;
    // The plain join leaves out receivables whose client is not registered, unlike lista, which
    // does not join the client. Service comes first in the order, so the rows of one service
    // arrive together.
    const auto v = rowValues(c,
        QStringLiteral("SELECT r.CODIGO_SERVICO, c.COD_SERVICOS, c.RAZAO_SOCIAL, r.CODIGO_CONTRATO, "
                       "r.DATA_VENCIMENTO, r.VALOR FROM RECEBER r JOIN CLIENTE c ON c.ID_CLIENTE = r.ID_CLIENTE "
                       "WHERE r.ID_EMPRESA = :E "
                       "ORDER BY r.CODIGO_SERVICO, c.RAZAO_SOCIAL, r.DATA_VENCIMENTO, r.CODIGO"),
        { { QStringLiteral("E"), empresa } });
    for (qsizetype i = 0; i < v.size(); ++i) {
        const auto x = v[i];
        // Positional initialisation: the values must follow both the select list and the field
        // order of Impressa.
        r << Impressa { x.value(0).toString().trimmed(), x.value(1).toString().trimmed(),
            x.value(2).toString().trimmed(), x.value(3).toInt(), x.value(4).toDate(), moeda(x.value(5)) };
    }
    return r;
}

} // namespace ListaReceber
