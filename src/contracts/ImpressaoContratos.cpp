/*
 * Gathers what a printed contract needs and lays it out in one of two models. dados reads
 * everything from the database: the contract's client first, then both parties, the services, the
 * exams, the standard text and the line with place and date. relatorio works on that result alone,
 * so the same data can be printed with other display options without a new query, except that
 * grouping and model also steer what dados reads and must be the same in both calls. Apart from
 * this, lembrado and lembra keep the last chosen model and period in the general parameters.
 */
#include "contracts/ImpressaoContratos.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/Moeda.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QSet>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void carregaModelosImpressao()
{
    // Makes the compiled-in templates of contratos findable even when a static link leaves them
    // unregistered; needed before Template::load.
    Q_INIT_RESOURCE(contratos);
}

namespace ImpressaoContratos {

namespace {

// These two codes are also written out in the query of exames; the split there works only while
// both places agree.
const QString kPcmso = QStringLiteral("PCMSO");
const QString kComplement = QStringLiteral("COMPLEMENT");

QString texto(const QSqlRecord& r, const char* campo)
{
    // A null column becomes an empty text, and padding blanks are cut, so codes can be compared
    // directly.
    return r.value(QString::fromLatin1(campo)).toString().trimmed();
}

QDate data(const QVariant& v)
{
    if (v.isNull())
        return {};
    // Days up to 30/12/1899 count as no date and come back invalid, which dataCurta then prints as
    // blank.
    const QDate d = v.toDateTime().date();
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

// Amounts with two decimals and thousands separators; zero prints blank.
QString valor(double v)
{
    // Compared as Moeda, so the decision follows the converted amount and not the raw double.
    const Moeda m = Moeda::fromDouble(v);
    return m == Moeda() ? QString() : m.toTexto();
}

QString dataCurta(const QDate& d)
{
    // The year is cut to two digits: 05/03/2024 prints as 05/03/24.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString();
}

QString simNao(const QString& v)
{
    // Expects text already trimmed, as texto gives it. Whatever isn't a capital S, an empty value
    // included, prints as NÃO.
    return v == u"S" ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

} // namespace

Lembrado lembrado(zk::data::Connection& c)
{
    Lembrado l;
    const ParametrosGerais g = ParametrosGerais::le(c);
    // Only a stored 2 selects the second model; any other value falls back to the first, so
    // callers get 1 or 2 and nothing else.
    l.modelo = g.TIPO_CONTRATO_ORCAMENTO(0) == 2 ? 2 : 1;
    l.periodo = g.PERIODO_CONTRATO_ORCAMENTO(QString());
    return l;
}

void lembra(zk::data::Connection& c, int modelo, const QString& periodo)
{
    // The UPDATE has no WHERE because the choice is kept for the whole installation, not per user
    // or company. Only zk::Error is swallowed; other exceptions still reach the caller.
    try {
        zk::data::Transaction t(c);
        Sql::exec(c,
            QStringLiteral(
                "UPDATE PARAMETROS_GERAIS SET TIPO_CONTRATO_ORCAMENTO = :M, PERIODO_CONTRATO_ORCAMENTO = :P"),
            { { QStringLiteral("M"), modelo }, { QStringLiteral("P"), periodo } });
        t.commit();
    } catch (const zk::Error&) {
        // Only a remembered choice: the print goes on without it.
    }
}

QString cep(const QString& texto)
{
    // Cuts after the fifth character, so it expects bare digits: 01310100 becomes 01310-100. The
    // empty case is handled first, or a lone hyphen would print.
    const QString s = texto.trimmed();
    return s.isEmpty() ? QString() : s.left(5) + u'-' + s.mid(5);
}

QString cpfOuCnpj(const QString& texto)
{
    const QString s = texto.trimmed();
    // No number yet prints nothing, not the mask's separators.
    if (s.isEmpty())
        return {};
    // The length decides, punctuation included, so the number has to come as bare digits: 11 take
    // the CPF mask, 14 the CNPJ mask.
    return s.size() < 12 ? Geral::formataCPF(s) : Geral::formatacnpj(s);
}

QString dataExtenso(const QDate& data)
{
    // The shared routine writes one blank before the year; its other callers keep that.
    if (!data.isValid())
        return {};
    // Two blanks stand before the year on purpose. The day has no leading zero and the year is
    // padded to four digits.
    return QString::number(data.day()) + QStringLiteral(" de ") + Geral::MesExtenso(data.month())
        + QStringLiteral(" de  ") + QString::number(data.year()).rightJustified(4, u'0');
}

Partes partes(zk::data::Connection& c, int idEmpresa, int idCliente)
{
    // CLINICA and CLIENTE are read with the same column names, so one routine serves both parties.
    // The document is left empty because each side formats it differently.
    const auto parte = [&c](const QSqlRecord& r) {
        // Filled by position: the two empty braces are the city, set on the next line, and the
        // document, set by the caller.
        Parte x { texto(r, "RAZAO_SOCIAL"), texto(r, "ENDERECO"), texto(r, "BAIRRO"), cep(texto(r, "CEP")), {},
            texto(r, "ESTADO"), {} };
        // The lookup takes the state along with the city's id, so uf must be filled by then.
        x.cidade = Geral::RetornaNomeCidade(c, r.value(QStringLiteral("CIDADE")).toInt(), x.uf);
        return x;
    };
    Partes p;
    const auto clinica = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CEP, CIDADE, ESTADO, CNPJ_CPF, TELEFONE, E_MAIL FROM "
                       "CLINICA WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    // A company or client that isn't found leaves its side blank instead of stopping the print.
    if (!clinica.empty()) {
        const QSqlRecord& r = clinica.front();
        p.contratado = parte(r);
        // The same column is printed in two forms: documento gets the CNPJ mask, and only when
        // there is a number, while cnpj goes through the routine that handles CPF and CNPJ.
        const QString numero = texto(r, "CNPJ_CPF");
        p.contratado.documento = numero.isEmpty() ? QString() : Geral::formatacnpj(numero);
        p.telefone = texto(r, "TELEFONE");
        p.email = texto(r, "E_MAIL");
        p.cnpj = Geral::FormataCPFCNPJ(texto(r, "CNPJ_CPF"));
    }
    const auto cliente = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CEP, CIDADE, ESTADO, CNPJ_CPF FROM CLIENTE WHERE "
                       "ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (!cliente.empty()) {
        p.contratante = parte(cliente.front());
        // A client may be a person or a company, hence the choice of mask by length.
        p.contratante.documento = cpfOuCnpj(texto(cliente.front(), "CNPJ_CPF"));
    }
    return p;
}

QList<Servico> servicos(zk::data::Connection& c, int idEmpresa, int idContrato)
{
    QList<Servico> l;
    // NAO_MOSTRAR_NO_CONT above 0 hides a service from the contract; null counts as 0 and shows
    // it. A hidden service is missing from the services' total as well, since relatorio sums this
    // list.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT CODIGO_SERVICO, AVISTA, ENTRADA, VLR_TOTAL, VLR_ENTRADA, DATA_DA_ENTRADA, "
                            "DATA_PRIMEIRA_PARCELA, QTD_PARC, DATA_PGTO_AVISTA FROM CONTRATO_SERVICOS WHERE "
                            "ID_EMPRESA = :E AND CODIGO_CONTRATO = :K AND COALESCE(NAO_MOSTRAR_NO_CONT, 0) <= 0 "
                            "ORDER BY CODIGO_SERVICO"),
             { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idContrato } })) {
        Servico s;
        s.servico = texto(r, "CODIGO_SERVICO");
        s.avista = simNao(texto(r, "AVISTA"));
        s.entrada = simNao(texto(r, "ENTRADA"));
        // Amounts stay numbers here because relatorio adds them up before formatting.
        s.vlrTotal = r.value(QStringLiteral("VLR_TOTAL")).toDouble();
        s.vlrEntrada = r.value(QStringLiteral("VLR_ENTRADA")).toDouble();
        s.dataEntrada = data(r.value(QStringLiteral("DATA_DA_ENTRADA")));
        s.dataPrimeira = data(r.value(QStringLiteral("DATA_PRIMEIRA_PARCELA")));
        s.dataAvista = data(r.value(QStringLiteral("DATA_PGTO_AVISTA")));
        s.qtdParc = r.value(QStringLiteral("QTD_PARC")).toInt();
        l << s;
    }
    return l;
}

// Lists the clinical exams first and the complementary ones after them, with no code twice. With
// PCMSO codes A and B and COMPLEMENT codes B and C, the ungrouped list has A and B as items 1 and
// 2 and C as item 3. Grouped, one clinical line stands as item 1 with the value of A, and B and C
// both follow as item 2, because only A was marked as listed.
QList<Exame> exames(zk::data::Connection& c, int idEmpresa, int idContrato, bool agrupar)
{
    struct Item {
        QString codigo;
        double valor;
    };
    QList<Item> pcmso, complement;
    // The order by code decides which PCMSO item stands for the group: the one with the lowest
    // code.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_SERVICO, CODIGO, VALOR FROM CONTRATOS_SERV_ITENS WHERE ID_EMPRESA = :E AND "
                            "ID_CONTRATO = :K AND ID_SERVICO IN ('PCMSO', 'COMPLEMENT') ORDER BY ID_SERVICO, CODIGO"),
             { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idContrato } })) {
        const Item i { texto(r, "CODIGO"), r.value(QStringLiteral("VALOR")).toDouble() };
        (texto(r, "ID_SERVICO") == kPcmso ? pcmso : complement) << i;
    }
    const auto porDescricao = [](QList<Exame>& l) {
        std::stable_sort(
            l.begin(), l.end(), [](const Exame& a, const Exame& b) { return Geral::MenorTexto(a.exame, b.exame); });
    };
    QList<Exame> clinicos;
    // Codes already taken. The clinical exams are handled first, so a code found under both
    // services prints as clinical, with the PCMSO value.
    QSet<QString> listados;
    if (agrupar) {
        // The grouped line is there even without a PCMSO item; its value is then 0, which prints
        // blank, and the last field marks the case.
        Exame e { 0, QStringLiteral("EXAME CLÍNICO OCUPACIONAL"), kPcmso, {}, 0, pcmso.isEmpty() };
        if (!pcmso.isEmpty()) {
            e.codigo = pcmso.first().codigo;
            e.valor = pcmso.first().valor;
            listados.insert(e.codigo);
        }
        clinicos << e;
    } else {
        for (const Item& i : pcmso) {
            if (listados.contains(i.codigo))
                continue;
            listados.insert(i.codigo);
            clinicos << Exame { 0, Geral::RetornaDescExameCompl(c, idEmpresa, i.codigo), kPcmso, i.codigo, i.valor };
        }
        // Sorted before the numbers are given, so the numbering follows the printed order and not
        // the codes.
        porDescricao(clinicos);
    }
    for (int n = 0; n < clinicos.size(); ++n)
        clinicos[n].item = n + 1;
    QList<Exame> complementares;
    for (const Item& i : complement) {
        if (listados.contains(i.codigo))
            continue;
        listados.insert(i.codigo);
        // All complementary exams share one number, the one after the last clinical item, so
        // sorting them afterwards can't disturb the numbering.
        complementares << Exame { int(clinicos.size()) + 1, Geral::RetornaDescExameCompl(c, idEmpresa, i.codigo),
            kComplement, i.codigo, i.valor };
    }
    porDescricao(complementares);
    return clinicos + complementares;
}

QByteArray textoPadrao(zk::data::Connection& c, int modelo)
{
    // A column name can't be a query parameter, so each model has its own statement. The text with
    // the lowest id is used; without any row the result is empty.
    const auto l = Sql::rows(c,
        modelo == 2
            ? QStringLiteral("SELECT FIRST 1 PADRAO2_TEXTO_PADRAO FROM CONTRATO_TEXTO_PADRAO ORDER BY ID_TEXTO")
            : QStringLiteral("SELECT FIRST 1 PADRAO1_TEXTO_PADRAO FROM CONTRATO_TEXTO_PADRAO ORDER BY ID_TEXTO"));
    return l.empty() ? QByteArray() : l.front().value(0).toByteArray();
}

QString localData(zk::data::Connection& c, int idCidade, const QString& estado, const QDate& hoje)
{
    const QString cidade = Geral::RetornaNomeCidade(c, idCidade, estado);
    // City and state are joined by a hyphen and parted from the date by a comma and two blanks.
    return Geral::PrimeiraLetraMaiuscula(cidade, true) + u'-' + Geral::PrimeiraLetraMaiuscula(estado, true)
        + QStringLiteral(",  ") + dataExtenso(hoje);
}

Dados dados(zk::data::Connection& c, int idEmpresa, int idContrato, const Opcoes& o, int idCidadePadrao,
    const QString& estadoPadrao, const QDate& hoje)
{
    Dados d;
    // Contracts are looked up by company and number together. When none is found the client id
    // becomes 0 and goes on to partes as such.
    const QVariant cliente = Sql::value(c,
        QStringLiteral("SELECT CODIGO_CLIENTE FROM CONTRATO WHERE ID_EMPRESA = :E AND ID_CONTRATO = :K"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idContrato } });
    d.partes = partes(c, idEmpresa, cliente.toInt());
    d.servicos = servicos(c, idEmpresa, idContrato);
    // Grouping changes the list itself, so a change of that option calls for reading the data
    // again.
    d.exames = exames(c, idEmpresa, idContrato, o.agrupar);
    d.texto = textoPadrao(c, o.modelo);
    d.localData = localData(c, idCidadePadrao, estadoPadrao, hoje);
    return d;
}

zk::report::PreparedReport relatorio(const Dados& d, const Opcoes& o)
{
    using zk::report::MemoryTable;
    const Partes& p = d.partes;
    // The column names and the row appended below match by position: the clinic's ten fields, then
    // the client's seven.
    auto partesT = std::make_shared<MemoryTable>(QStringList { QStringLiteral("CONTRATADO_NOME"),
        QStringLiteral("CONTRATADO_END"), QStringLiteral("CONTRATADO_BAIRRO"), QStringLiteral("CONTRATADO_CEP"),
        QStringLiteral("CONTRATADO_CIDADE"), QStringLiteral("CONTRATADO_UF"), QStringLiteral("CONTRATADO_CNPJ"),
        QStringLiteral("CONTRATADO_TELEFONE"), QStringLiteral("email"), QStringLiteral("CNPJ"),
        QStringLiteral("CONTRATANTE_NOME"), QStringLiteral("CONTRATANTE_END"), QStringLiteral("CONTRATANTE_BAIRRO"),
        QStringLiteral("CONTRATANTE_CEP"), QStringLiteral("CONTRATANTE_CIDADE"), QStringLiteral("CONTRATANTE_UF"),
        QStringLiteral("CONTRATANTE_CNPJ") });
    const Parte& a = p.contratado;
    const Parte& b = p.contratante;
    partesT->appendRow({ a.nome, a.endereco, a.bairro, a.cep, a.cidade, a.uf, a.documento, p.telefone, p.email, p.cnpj,
        b.nome, b.endereco, b.bairro, b.cep, b.cidade, b.uf, b.documento });

    auto servicosT = std::make_shared<MemoryTable>(
        QStringList { QStringLiteral("IdServico"), QStringLiteral("AVISTA"), QStringLiteral("ENTRADA"),
            QStringLiteral("VLR_TOTAL"), QStringLiteral("VLR_ENTRADA"), QStringLiteral("DATA_DA_ENTRADA"),
            QStringLiteral("DATA_PRIMEIRA_PARCELA"), QStringLiteral("QTD_PARC"), QStringLiteral("DATA_PGTO_AVISTA") });
    // Summed from the raw values and converted to Moeda once at the end, so the blanks printed for
    // zero amounts play no part.
    double totalServicos = 0;
    for (const Servico& s : d.servicos) {
        // Zero instalments print blank, like zero amounts and missing dates.
        servicosT->appendRow({ s.servico, s.avista, s.entrada, valor(s.vlrTotal), valor(s.vlrEntrada),
            dataCurta(s.dataEntrada), dataCurta(s.dataPrimeira), s.qtdParc > 0 ? QString::number(s.qtdParc) : QString(),
            dataCurta(s.dataAvista) });
        totalServicos += s.vlrTotal;
    }

    auto examesT = std::make_shared<MemoryTable>(QStringList { QStringLiteral("Item"), QStringLiteral("Exame"),
        QStringLiteral("Valor"), QStringLiteral("Servico"), QStringLiteral("Codigo") });
    double totalExames = 0;
    for (const Exame& e : d.exames) {
        examesT->appendRow({ e.item, e.exame, valor(e.valor), e.servico, e.codigo });
        // A grouped clinical exam enters with the value of its one line, so the total agrees with
        // what is printed.
        totalExames += e.valor;
    }

    carregaModelosImpressao();
    zk::report::Template t = zk::report::Template::load(
        o.modelo == 2 ? QStringLiteral("ContratoModelo2") : QStringLiteral("ContratoModelo1"));
    // Only Mostrar::Exames hides the services and only Mostrar::Servicos the exams; any other
    // choice shows both groups.
    const bool servicosVisiveis = o.mostrar != Mostrar::Exames;
    const bool examesVisiveis = o.mostrar != Mostrar::Servicos;
    // A hidden group takes its heading and total with it.
    for (const char* b : { "CabecalhoServicos", "DadosServicos", "RodapeServicos" })
        t.band(QString::fromLatin1(b))->visible = servicosVisiveis;
    // Both models must keep all six band names used in these two loops, because the band found is
    // used at once.
    for (const char* b : { "CabecalhoExames", "DadosExames", "RodapeExames" })
        t.band(QString::fromLatin1(b))->visible = examesVisiveis;
    // These two options apply to the second model only; in the first they change nothing.
    if (o.modelo == 2) {
        // Has to follow the loop above, which has just set this band: the total shows only if the
        // exams are visible and the total isn't hidden.
        t.band(QStringLiteral("RodapeExames"))->visible = examesVisiveis && !o.ocultarTotal;
        t.band(QStringLiteral("Termos"))->visible = !o.ocultarTermos;
    }

    zk::report::ReportData rd;
    rd.addDataSet(QStringLiteral("frdsPartes"), partesT);
    rd.addDataSet(QStringLiteral("frdsServicos"), servicosT);
    rd.addDataSet(QStringLiteral("frdsExames"), examesT);
    // Handed over as the bytes read from the database, without conversion to text here.
    rd.setVariable(QStringLiteral("TextoPadrao"), d.texto);
    rd.setVariable(QStringLiteral("TotalServicos"), Moeda::fromDouble(totalServicos).toTexto());
    rd.setVariable(QStringLiteral("TotalExames"), Moeda::fromDouble(totalExames).toTexto());
    rd.setVariable(QStringLiteral("Periodo"), o.periodo);
    rd.setVariable(QStringLiteral("DATA_EXTENSO_ATESTADO"), d.localData);
    // Built from the loaded template object, which carries the visibility set above; loading it
    // again by name would lose those changes.
    return zk::report::build(t, rd);
}

} // namespace ImpressaoContratos
