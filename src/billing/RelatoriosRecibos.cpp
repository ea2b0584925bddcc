/*
 * Prepares receipts for printing and builds the text of their place and date. The two receipt
 * reports share `dados`, which sets the common variables and the handlers for the copies and the
 * logo; each then adds its own data and picks a template. The numbered list fills a table of its
 * own and sums the receipts as it goes.
 */
#include "billing/RelatoriosRecibos.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QImage>

namespace R = zk::report;

// Kept at global scope: Q_INIT_RESOURCE declares an extern function and would not link from inside
// a namespace.
static void carregaModelosRecibos()
{
    Q_INIT_RESOURCE(faturamento_recibos);
}

namespace Faturamento {

namespace {

R::Template modelo(const QString& nome)
{
    // Registers the templates once, before the first load; the static keeps later calls from
    // repeating it.
    static const bool carregados = (carregaModelosRecibos(), true);
    (void)carregados;
    return R::Template::load(nome);
}

// `comPonto` tells whether the body keeps its final full stop. `i` is only read, and whatever the
// handlers need is copied into them.
R::ReportData dados(const ImpressaoRecibo& i, bool comPonto)
{
    const TextosRecibo t = textosRecibo(i.recibo, i.clinica);
    R::ReportData d;
    d.setVariable(QStringLiteral("Nome_Empresa_Titulo"), i.clinica.razaoSocial);
    d.setVariable(QStringLiteral("Endereco"), i.clinica.endereco);
    d.setVariable(QStringLiteral("CEP_Cidade_Estado"), i.clinica.cepCidadeEstado);
    d.setVariable(QStringLiteral("Telefone"), i.clinica.telefone);
    d.setVariable(QStringLiteral("NR_RECIBO"), t.numero);
    d.setVariable(QStringLiteral("Valor"), t.valor);
    QString corpo = i.semDocumentos ? t.corpoSemDocumentos : t.corpoComDocumentos;
    // Removes a single trailing full stop; a body that ends otherwise is left as it is.
    if (!comPonto && corpo.endsWith(QLatin1Char('.')))
        corpo.chop(1);
    d.setVariable(QStringLiteral("Corpo"), corpo);
    d.setVariable(QStringLiteral("Local_Data"), i.localData);
    d.setVariable(QStringLiteral("Nome_Recebedor"), t.assinaturaNome);
    // Splits at the first space, the template having one variable for each part: "CPF 123" gives
    // "CPF" and "123".
    const qsizetype espaco = t.assinaturaDocumento.indexOf(QLatin1Char(' '));
    d.setVariable(QStringLiteral("CPF_CNPJ"), t.assinaturaDocumento.left(espaco));
    d.setVariable(QStringLiteral("CPF_Recebedor"), t.assinaturaDocumento.mid(espaco + 1));
    QImage logo;
    if (!i.logotipo.isEmpty())
        logo.loadFromData(i.logotipo); // an unreadable picture prints empty
    const bool umaVia = i.umaVia;
    // The handlers run during the build, after this function has returned, so they capture copies
    // and not references to its locals.
    d.beforeBand = [umaVia](R::BandEvent& e) {
        if (umaVia && e.band.name == QStringLiteral("Via_1"))
            e.visible = false;
    };
    d.beforeObject = [logo](R::ObjectEvent& e) {
        // Matched by prefix, so one handler fills every logo object whose name starts this way.
        if (e.object.name.startsWith(QStringLiteral("pLogotipo")))
            e.object.picture = logo;
    };
    return d;
}

} // namespace

// `semDocumentos` selects the template here and the body text in `dados`, so the two agree.
R::PreparedReport relatorioRecibo(const ImpressaoRecibo& i)
{
    R::ReportData d = dados(i, true);
    return R::build(
        modelo(i.semDocumentos ? QStringLiteral("ReciboSemDocumentos") : QStringLiteral("ReciboComDocumentos")), d);
}

R::PreparedReport relatorioReciboFicha(const ImpressaoRecibo& i, const ReciboFicha& ficha)
{
    // Works on a copy to override both flags: this receipt shows the documents and keeps both
    // copies, whatever the caller set.
    ImpressaoRecibo comDocumentos = i;
    comDocumentos.semDocumentos = false;
    comDocumentos.umaVia = false;
    R::ReportData d = dados(comDocumentos, false);
    d.setVariable(QStringLiteral("ExameClinico"), ficha.exameClinico);
    d.setVariable(QStringLiteral("ValorExameClinico"), ficha.valorExameClinico.toDouble());
    // The total is the receipt's own value, not a sum of the clinical exam and the rows below.
    d.setVariable(QStringLiteral("VlrTotalExames"), i.recibo.valor.toDouble());
    auto exames
        = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("Descricao"), QStringLiteral("Valor") });
    for (const ExameRecibo& e : ficha.exames)
        exames->appendRow({ e.descricao, e.valor.toDouble() });
    d.addDataSet(QStringLiteral("mdExames"), exames);
    return R::build(modelo(QStringLiteral("ReciboFicha")), d);
}

// A line without a receipt still prints its number and status, with the other columns blank. It
// counts in TotalRegistros but adds nothing to TotalGeral: receipts of 100 and 50 plus one such
// line give 3 records and a total of 150.
R::PreparedReport relatorioListagemRecibos(const std::vector<LinhaListagemRecibo>& linhas, const QDateTime& agora)
{
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("DATA"), QStringLiteral("NR_RECIBO"),
        QStringLiteral("VALOR"), QStringLiteral("RECEBEDOR"), QStringLiteral("PAGADOR"), QStringLiteral("HISTORICO"),
        QStringLiteral("status") });
    Moeda total;
    for (const LinhaListagemRecibo& l : linhas) {
        if (l.recibo) {
            const Recibo& r = *l.recibo;
            total += r.valor;
            // `simplified` turns line breaks and runs of spaces into single spaces, so the history
            // prints as one run of text.
            t->appendRow({ r.data.date(), numeroRecibo(r.numero), r.valor.toDouble(), r.recebedor, r.pagador,
                r.historico.simplified(), l.status });
        } else {
            t->appendRow(
                { QVariant(), numeroRecibo(l.numero), QVariant(), QVariant(), QVariant(), QVariant(), l.status });
        }
    }
    R::ReportData d;
    d.now = agora;
    d.setVariable(QStringLiteral("TotalRegistros"), QString::number(linhas.size()));
    d.setVariable(QStringLiteral("TotalGeral"), total.toTexto());
    d.addDataSet(QStringLiteral("mdRecibo"), t);
    return R::build(modelo(QStringLiteral("ListagemRecibos")), d);
}

// A default city code above zero replaces `localInstalacao` entirely; otherwise that text is used
// unchanged, so it must bring its own separator before the date.
QString localDataRecibo(
    zk::data::Connection& c, int idEmpresa, int idUsuario, const QDate& data, const QString& localInstalacao)
{
    const ParametrosUsuario p = ParametrosUsuario::daEmpresa(c, idEmpresa, idUsuario);
    QString local = localInstalacao;
    if (p.CIDADE_PADRAO() > 0) {
        const QString uf = p.ESTADO_PADRAO().trimmed();
        const QString cidade = Geral::RetornaNomeCidade(c, p.CIDADE_PADRAO(), uf).trimmed().toLower();
        // Only the first letter of the whole name is raised after lowercasing: "SÃO PAULO" becomes
        // "São paulo".
        local = (cidade.isEmpty() ? cidade : cidade.left(1).toUpper() + cidade.mid(1)) + QLatin1Char('-')
            + Geral::PrimeiraLetraMaiuscula(uf, true) + QStringLiteral("., ");
    }
    return Geral::PrimeiraLetraMaiusculaData(local + Geral::DataExtenso(data));
}

} // namespace Faturamento
