/*
 * Answers the variables of the PCMSO report by name. leContexto reads the clinic, client,
 * coordinator, CNAE and related records once into a Contexto; after that frxGeralPCMSOGetValue
 * looks the name up in a static table of rules and runs the rule found. A rule draws on that
 * context, on the current texts in Correntes, or on the row a report data set stands on at that
 * moment, so the same name can give another value at another band. A few rules still query the
 * database through the connection pointer kept in the context, so the connection must outlive it.
 */
#include "documents/VariaveisPCMSO.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "documents/Conteudos.h"
#include "documents/TabelaSESMT.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/report/Engine.h"
#include "platform/richtext/RichTextDocument.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/CoordenadorPCMSO.h"

#include <QSqlRecord>
#include <QTextDocument>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace ModeloPCMSO {

namespace {

using Resposta = std::optional<QVariant>;
using Regra = std::function<Resposta(const Contexto&, const Correntes&, const zk::report::ReportData*)>;

const QChar kCR = QLatin1Char('\r');

// Null, absent and blank-only columns all come back as an empty string, so callers need just
// isEmpty(). Other text comes back as stored, with its outer spaces; callers that care trim it
// themselves.
QString col(const Linha& l, const char* c)
{
    const QVariant v = l.value(QString::fromLatin1(c));
    return v.isNull() ? QString() : v.toString().trimmed().isEmpty() ? QString() : v.toString();
}

// Null, absent or non-numeric values give 0, which the tests below such as "< 1" count as not set.
int num(const Linha& l, const char* c)
{
    return l.value(QString::fromLatin1(c)).toInt();
}

// A zero-length blob counts as null too, so an image column holding no bytes is treated like one
// never filled.
bool nulo(const Linha& l, const char* c)
{
    const QVariant v = l.value(QString::fromLatin1(c));
    return v.isNull() || (v.typeId() == QMetaType::QByteArray && v.toByteArray().isEmpty());
}

// Keys are upper-cased here, so every lookup in a Linha must use the upper-case column name
// whatever case the driver reports.
Linha linha(const QSqlRecord& r)
{
    Linha l;
    for (int i = 0; i < r.count(); ++i)
        l.insert(r.fieldName(i).toUpper(), r.value(i));
    return l;
}

// No row gives an empty Linha rather than an error. col and num then yield empty text and 0, which
// lets the rules run without checking that a record was found.
Linha primeira(Connection& c, const QString& sql, const zk::data::Params& p)
{
    const auto r = Sql::rows(c, sql, p);
    return r.empty() ? Linha() : linha(r.front());
}

QString dataBR(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// "ENDERECO-BAIRRO-city-ESTADO" of the clinic.
QString enderecoClinica(const Contexto& x)
{
    // The hyphens are fixed and do not depend on the parts: an empty BAIRRO leaves two of them
    // side by side.
    return col(x.clinica, "ENDERECO") + u'-' + col(x.clinica, "BAIRRO") + u'-' + x.cidadeClinica + u'-'
        + col(x.clinica, "ESTADO");
}

QString enderecoTelefoneClinica(const Contexto& x)
{
    return enderecoClinica(x) + u'-' + col(x.clinica, "TELEFONE");
}

// Shorthand for the rules. Nothing to read gives an invalid QVariant, which converts to 0, an
// empty string or an empty byte array.
QVariant campo(const zk::report::ReportData* d, const char* ds, const char* c)
{
    return valorAtual(d, QString::fromLatin1(ds), QString::fromLatin1(c));
}

// Counts the rows of the whole data set, not the current position. Null data or a data set that is
// not found counts as 0, the same as one without rows.
int linhas(const zk::report::ReportData* d, const char* ds)
{
    auto* s = d ? d->dataSet(QString::fromLatin1(ds)) : nullptr;
    return s ? s->rowCount() : 0;
}

// Wraps even an empty string as a value. That differs from std::nullopt, which means the rule
// gives no answer for the name.
Resposta txt(const QString& s)
{
    return QVariant(s);
}

QString mesAbreviado(int mes)
{
    return Geral::MesExtenso(mes).left(3).toUpper();
}

// The head count of the sector the frxdsEscopo data set stands on. In manual mode the figure typed
// for this print comes first, then the one stored for the client and sector; otherwise it is
// calculated. It depends on the current row, so it must be asked for while that sector is
// printing.
int qtdTrabalhadores(const Contexto& x, const zk::report::ReportData* d)
{
    if (!x.conexao)
        return 0;
    const int cli = campo(d, "frxdsEscopo", "ID_CLIENTE").toInt();
    const int setor = campo(d, "frxdsEscopo", "ID_SETOR").toInt();
    // contains() is tested rather than the value, so a typed 0 is honoured and does not fall
    // through to the stored figure.
    if (x.pedido.lancamentoManual && x.pedido.qtdPorSetor.contains(setor))
        return x.pedido.qtdPorSetor.value(setor);
    // Manual mode ends here: a sector with no stored row gives 0 and never reaches the
    // calculation.
    if (x.pedido.lancamentoManual)
        return Sql::value(*x.conexao,
            QStringLiteral("SELECT FIRST 1 QTD_EMPREGADOS FROM CLIENTES_AJUSTE_QTD_SETORES "
                           "WHERE ID_CLIENTE = :C AND ID_SETOR = :S"),
            { { QStringLiteral("C"), cli }, { QStringLiteral("S"), setor } })
            .toInt();
    return Geral::CalcQtdTrabSetor(*x.conexao, cli, setor);
}

QString medicosExaminadores(const Contexto& x)
{
    QString s;
    // The line break comes before each name, so a list that is not empty starts with one and the
    // first physician prints on the second line.
    for (const Contexto::Examinador& e : x.examinadores)
        s += kCR + e.nome + u' ' + e.crm;
    return s;
}

// Built on the first call and then shared by all prints, so a rule must not keep anything of one
// print: whatever varies has to come in through its three arguments. Names are unique keys; adding
// one twice would leave only the later rule.
const QHash<QString, Regra>& tabela()
{
    static const QHash<QString, Regra> t = [] {
        QHash<QString, Regra> m;
        auto add = [&m](const char* nome, Regra r) { m.insert(QString::fromLatin1(nome), std::move(r)); };
        // For rules that need only the context. The result is always a value, even when empty; a
        // rule that must be able to give no answer uses add directly. f is captured by copy
        // because the helpers are gone by the time the rules run.
        auto texto = [&add](const char* nome, std::function<QString(const Contexto&)> f) {
            add(nome, [f](const Contexto& x, const Correntes&, const zk::report::ReportData*) -> Resposta {
                return txt(f(x));
            });
        };
        // For rules that yield a rich-text blob. The flag says whether the variables inside the
        // text are replaced with the client's data; the conversion itself is left to textoRico, so
        // an empty or unreadable blob prints empty.
        auto rico = [&add](const char* nome, bool substitui,
                        std::function<QByteArray(const Contexto&, const Correntes&, const zk::report::ReportData*)> f) {
            add(nome,
                [f, substitui](const Contexto& x, const Correntes& c, const zk::report::ReportData* d) -> Resposta {
                    return txt(textoRico(x.conexao, x.pedido.idCliente, f(x, c, d), substitui));
                });
        };

        // Rich texts.
        rico("RTFObsFormatacaoPCMSO", false, [](const Contexto&, const Correntes&, const zk::report::ReportData* d) {
            return campo(d, "frxdsEscopo", "OBS_FORMATACAO_PCMSO").toByteArray();
        });
        rico("RTFInformacoesDoSetor", false,
            [](const Contexto&, const Correntes& c, const zk::report::ReportData*) { return c.informacoesSetor; });
        // With the option ticked the text comes from the request; otherwise it is the company's
        // one read by leContexto. Variables are replaced in both cases.
        rico("RTFTextoPadraoPCMSO", true, [](const Contexto& x, const Correntes&, const zk::report::ReportData*) {
            return x.pedido.marcada("cgImprimirCadastradoPCMSO") ? x.pedido.textoPadraoCadastrado : x.textoPadrao;
        });
        rico("RTFBiografiaPCMSO", false, [](const Contexto&, const Correntes&, const zk::report::ReportData* d) {
            return campo(d, "frxdsBiografiaPCMSO", "BIOGRAFIA").toByteArray();
        });
        rico("RTFAnexosPCMSO", true,
            [](const Contexto&, const Correntes& c, const zk::report::ReportData*) { return c.anexo; });
        rico("RTFIntroducaoPCMSO", true, [](const Contexto&, const Correntes&, const zk::report::ReportData* d) {
            return campo(d, "frxdsIntroducao", "TEXTO").toByteArray();
        });

        // Cover and identification.
        texto("AnoPlano", [](const Contexto& x) { return x.pedido.periodoPainel; });
        texto("Periodo_Detalhado", [](const Contexto& x) {
            return dataBR(x.pedido.dataIni) + QStringLiteral(" A ") + dataBR(x.pedido.dataFim);
        });
        texto("Nome_Cliente_Capa", [](const Contexto& x) { return col(x.cliente, "RAZAO_SOCIAL"); });
        texto("Razao_Social_Empresa_Capa", [](const Contexto& x) { return col(x.clinica, "RAZAO_SOCIAL"); });
        // Gives no answer, rather than empty text, when the number is neither a CNPJ nor a CPF by
        // its length.
        add("CNPJ_Empresa_Capa", [](const Contexto& x, const Correntes&, const zk::report::ReportData*) -> Resposta {
            const QString s = cnpjEmpresaCapa(col(x.clinica, "CNPJ_CPF"));
            return s.isEmpty() ? std::nullopt : txt(s);
        });
        texto("Endereco_Empresa_Capa", [](const Contexto& x) { return enderecoTelefoneClinica(x); });
        texto("Slogan_Empresa_Capa", [](const Contexto& x) { return col(x.parametrosGerais, "SLOGAN_PPRA_PCMSO"); });
        texto("TituloElaboracaoAtualizacao", [](const Contexto& x) {
            return col(x.pcmso, "TIPO_ELABORACAO_ATUALIZACAO") == u"A"
                ? QStringLiteral("RESPONSÁVEL PELA ATUALIZAÇÃO DO PCMSO")
                : QStringLiteral("RESPONSÁVEL PELA ELABORAÇÃO DO PCMSO");
        });
        texto("ElaboracaoAtualizacao", [](const Contexto& x) {
            return col(x.pcmso, "TIPO_ELABORACAO_ATUALIZACAO") == u"A" ? QStringLiteral("Atualizado em:")
                                                                       : QStringLiteral("Elaborado em:");
        });
        texto("ElaboradoEm", [](const Contexto& x) { return dataBR(x.pedido.dataElaboracao); });
        texto("Qualificacao", [](const Contexto& x) { return col(x.coordenador, "QUALIFICACAO"); });
        // TITULO_MOSTRAR_ASO works only as a switch here: when it is blank the variable gets no
        // answer, otherwise the coordinator's name is returned and not the title.
        add("CoordenadorPCMSO", [](const Contexto& x, const Correntes&, const zk::report::ReportData*) -> Resposta {
            if (col(x.coordenador, "TITULO_MOSTRAR_ASO").trimmed().isEmpty())
                return std::nullopt;
            return txt(col(x.coordenador, "NOME"));
        });
        texto("CRMMedico", [](const Contexto& x) { return col(x.coordenador, "CRM"); });
        texto("NITProfissional", [](const Contexto& x) { return col(x.coordenador, "NIT"); });
        texto("MTBMedico", [](const Contexto& x) { return col(x.coordenador, "REG_MTB"); });
        // The label goes with the number: hiding the registration leaves no stray "Registro MTb: "
        // on the cover.
        texto("MTBMedicoCapa", [](const Contexto& x) {
            return x.pedido.marcada("cgOcultarRegistroMTB")
                ? QString()
                : QStringLiteral("Registro MTb: ") + col(x.coordenador, "REG_MTB");
        });
        texto("TitMedCoordenador", [](const Contexto&) { return QStringLiteral("MÉDICO RESPONSÁVEL"); });
        texto("PCMSO_RESP", [](const Contexto& x) { return col(x.cliente, "PCMSO_RESPONSAVEL"); });
        texto("PCMSO_RESP_CARGO", [](const Contexto& x) { return col(x.cliente, "PCMSO_RESP_CAR_FUN"); });
        texto("RespLegal", [](const Contexto& x) { return col(x.cliente, "RESPONSAVEL"); });
        texto("NitRespLegal", [](const Contexto& x) {
            const QString nit = col(x.cliente, "NIT").trimmed();
            return nit.isEmpty() ? QString() : QStringLiteral("NIT:") + col(x.cliente, "NIT");
        });
        texto("Endereco", [](const Contexto& x) { return col(x.cliente, "ENDERECO"); });
        texto("Bairro", [](const Contexto& x) { return col(x.cliente, "BAIRRO"); });
        texto("Cidade", [](const Contexto& x) {
            return x.cidadeCliente.trimmed() + u'-' + col(x.cliente, "ESTADO").trimmed().toUpper();
        });
        // Expects the eight digits without punctuation: "12345678" becomes "12345-678".
        texto("CEP_Cliente", [](const Contexto& x) {
            const QString cep = col(x.cliente, "CEP");
            return cep.left(5) + u'-' + cep.mid(5, 3);
        });
        texto("CNPJ",
            [](const Contexto& x) { return CadastrosClientes::formataCPFCNPJ(col(x.cliente, "CNPJ_CPF").trimmed()); });
        texto("TelefoneCliente", [](const Contexto& x) { return col(x.cliente, "TELEFONE"); });
        texto("Inscricao_Estadual", [](const Contexto& x) { return x.pedido.inscricaoEstadual; });
        texto("eMailCliente", [](const Contexto& x) { return x.pedido.eMailCliente; });
        add("GrauDeRisco", [](const Contexto& x, const Correntes&, const zk::report::ReportData*) -> Resposta {
            return QVariant(num(x.cnae, "RISCO"));
        });
        texto("grau_risco_obs", [](const Contexto& x) { return col(x.cliente, "GRAU_DE_RISCO_OBS"); });
        texto("AtividadeCNAE", [](const Contexto& x) { return col(x.cnae, "DESCRICAO"); });
        texto("CodigoCNAE", [](const Contexto& x) {
            return CadastrosClientes::formataCNAE(x.cnae.value(QStringLiteral("CODIGO"))) + QStringLiteral("  ");
        });
        add("OBS_CNAE", [](const Contexto& x, const Correntes&, const zk::report::ReportData*) -> Resposta {
            const QString s = col(x.cliente, "CNAE_OBS");
            return s.isEmpty() ? std::nullopt : txt(s);
        });
        // Pointers to members let one loop register the four totals. Each rule copies its pointer,
        // so it reads the totals of whichever request it is later called with and not those of the
        // first print.
        const std::pair<const char*, int Pedido::*> totais[]
            = { { "EMP_TOTAL_EMP", &Pedido::qtdFunc }, { "EMP_TOTAL_MASC", &Pedido::qtdMasc },
                  { "EMP_TOTAL_FEM", &Pedido::qtdFem }, { "EMP_TOTAL_MEN", &Pedido::qtdMen } };
        for (const auto& [nome, membro] : totais)
            add(nome, [membro](const Contexto& x, const Correntes&, const zk::report::ReportData*) -> Resposta {
                return QVariant(x.pedido.*membro);
            });

        // Pages, headers and footers.
        texto("Paginas", [](const Contexto&) { return QString(); });
        texto("UltimaRevisaoPCMSO", [](const Contexto& x) {
            return x.pedido.marcada("cgMostrarRevisoesPCMSO") ? x.pedido.ultimaRevisao : QString();
        });
        texto("Nome_Cliente", [](const Contexto& x) {
            // The name prints when the client's logo is both switched on and stored. When either
            // is missing, the request's nomeClienteNoTimbre decides, and without it the field is
            // empty.
            if (num(x.parametros, "MOSTRAR_LOGOTIPO_CLIENTE_PCMSO") > 0 && !nulo(x.parametros, "LOGOTIPO_EMPRESA"))
                return col(x.cliente, "RAZAO_SOCIAL");
            return x.pedido.nomeClienteNoTimbre ? col(x.cliente, "RAZAO_SOCIAL") : QString();
        });
        texto("Nome_Empresa", [](const Contexto& x) {
            // The line break after the address is there with or without an e-mail; only the EMAIL
            // line itself is optional.
            QString s = col(x.clinica, "RAZAO_SOCIAL") + kCR + enderecoTelefoneClinica(x) + kCR;
            if (!col(x.clinica, "E_MAIL").isEmpty())
                s += QStringLiteral("EMAIL: ") + col(x.clinica, "E_MAIL");
            return s;
        });

        // SESMT, working hours and physicians.
        texto("JORNADA_TRABALHO", [](const Contexto& x) { return col(x.cliente, "JORNADA_DE_TRABALHO"); });
        const std::pair<const char*, QString SESMT::Dimensionamento::*> sesmt[]
            = { { "DIM_SESMT_TecSegTrab", &SESMT::Dimensionamento::tecnicos },
                  { "DIM_SESMT_EngSegTrab", &SESMT::Dimensionamento::engenheiros },
                  { "DIM_SESMT_AuxEnfTrab", &SESMT::Dimensionamento::auxiliaresEnfermagem },
                  { "DIM_SESMT_EnfermTrab", &SESMT::Dimensionamento::enfermeiros },
                  { "DIM_SESMT_MedicoTrab", &SESMT::Dimensionamento::medicos } };
        // Each of the five variables works out the whole sizing and then takes one field, so each
        // evaluation reads the client's figures again. A client without a CNAE record has grade 0,
        // which matches no table row, leaving "0" wherever the client has no figure of their own.
        for (const auto& [nome, membro] : sesmt)
            add(nome, [membro](const Contexto& x, const Correntes&, const zk::report::ReportData*) -> Resposta {
                // The client's figures need the connection; without it the cell prints empty
                // rather than the table's figure alone, which could contradict them.
                if (!x.conexao)
                    return txt(QString());
                return txt(
                    SESMT::dimensiona(*x.conexao, x.pedido.idCliente, x.pedido.qtdFunc, num(x.cnae, "RISCO")).*membro);
            });
        texto("Medicos_Examinadores", [](const Contexto& x) { return medicosExaminadores(x); });
        texto("Nome_Empresa_Termo", [](const Contexto& x) {
            return col(x.clinica, "RAZAO_SOCIAL") + QStringLiteral(", ") + enderecoTelefoneClinica(x);
        });

        // Planning pages.
        add("Qtd_Trabalhadores", [](const Contexto& x, const Correntes&, const zk::report::ReportData* d) -> Resposta {
            return QVariant(qtdTrabalhadores(x, d));
        });
        // A JURIS_ASO that is null or absent reads as 0, so the mark shows unless the parameter is
        // set to 1 or more.
        texto("TitObrigatorio", [](const Contexto& x) {
            return num(x.parametrosGerais, "JURIS_ASO") < 1 ? QStringLiteral("obrigatório*") : QString();
        });
        add("Memo", [](const Contexto&, const Correntes& c, const zk::report::ReportData*) -> Resposta {
            return txt(c.periodicidade);
        });
        add("Riscos_e_Agentes_Caption",
            [](const Contexto& x, const Correntes&, const zk::report::ReportData* d) -> Resposta {
                // The caption follows the rows frxdsRiscos holds when it is asked for, so the
                // sector's risks must be loaded before this band prints. With none, the client's
                // own wording is used if there is one, else the standard sentence.
                if (linhas(d, "frxdsRiscos") > 0)
                    return txt(QStringLiteral("Riscos e Agentes"));
                const QString a = col(x.cliente, "AUSENCIA_RISCOS");
                return txt(a.isEmpty() ? QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS") : a);
            });
        // The heading also disappears when there are no risks, since the caption above then
        // carries the absence text and there is no column to head. The grade heading follows the
        // same rule with its own option.
        add("Ocorrencia_Caption", [](const Contexto& x, const Correntes&, const zk::report::ReportData* d) -> Resposta {
            return txt(linhas(d, "frxdsRiscos") > 0 && !x.pedido.marcada("cgOcultarIntensidade")
                    ? QStringLiteral("Ocorrência")
                    : QString());
        });
        add("GrauRiscos_Caption", [](const Contexto& x, const Correntes&, const zk::report::ReportData* d) -> Resposta {
            return txt(linhas(d, "frxdsRiscos") > 0 && !x.pedido.marcada("cgOcultarGraudeRisco")
                    ? QStringLiteral("Grau")
                    : QString());
        });
        texto("Cod_e_Social_Caption", [](const Contexto& x) {
            return x.pedido.marcada("cgOcultarCodeSocial") ? QString() : QStringLiteral("Cód.eSocial");
        });

        // Annual report and schedule.
        texto("PERIODO_PLANO_ANUAL", [](const Contexto& x) {
            return QStringLiteral("PERÍODO DE ") + x.pedido.dataRelIni + QStringLiteral(" A ") + x.pedido.dataRelFim;
        });
        texto("TituloCronograma", [](const Contexto& x) {
            return QStringLiteral("Período de Referência: ") + dataBR(x.pedido.dataIni) + QStringLiteral(" a ")
                + dataBR(x.pedido.dataFim);
        });
        texto("obs_cronograma", [](const Contexto& x) { return col(x.parametrosGerais, "OBS_CRONOGRAMA_PCMSO"); });
        add("CronogramaAtividade", [](const Contexto&, const Correntes&, const zk::report::ReportData* d) -> Resposta {
            return txt(campo(d, "frxdsCronograma", "DESCRICAO").toString());
        });
        static const char* const kMeses[] = { "Mes1", "Mes2", "Mes3", "Mes4", "Mes5", "Mes6", "Mes7", "Mes8", "Mes9",
            "Mes10", "Mes11", "Mes12", "Mes13" };
        // k is the offset from the first month and is captured by value, so each of the 13 rules
        // keeps its own: "Mes1" has offset 0 and "Mes13" offset 12.
        for (int k = 0; k < 13; ++k)
            texto(kMeses[k], [k](const Contexto& x) { return mesCabecalho(x.pedido, k); });

        // Delivery protocol.
        texto("DataExtenso", [](const Contexto& x) {
            return Geral::PrimeiraLetraMaiuscula(x.cidadeClinica) + QStringLiteral(", ")
                + Geral::DataExtenso(x.pedido.hoje) + u'.';
        });
        texto("Nome_Empresa_Protocolo", [](const Contexto& x) { return col(x.clinica, "RAZAO_SOCIAL"); });
        texto("Endereco_Empresa", [](const Contexto& x) { return enderecoClinica(x); });
        texto("Cliente_protocolo", [](const Contexto& x) { return x.pedido.clientePainel; });
        // Goes out as a date value and not as text, unlike the dates that pass through dataBR.
        add("DataInicial", [](const Contexto& x, const Correntes&, const zk::report::ReportData*) -> Resposta {
            return QVariant(x.pedido.dataInicial);
        });
        add("DataFinal", [](const Contexto& x, const Correntes&, const zk::report::ReportData*) -> Resposta {
            return QVariant(x.pedido.dataVencimento);
        });
        return m;
    }();
    return t;
}

} // namespace

// Without an options object every option reads as not ticked, so the "cgOcultar" ones hide nothing
// and the "cgMostrar" ones show nothing extra.
bool Pedido::marcada(const char* chave) const
{
    return opcoes && opcoes->marcada(QString::fromLatin1(chave));
}

// The length after trimming decides: 14 characters are a CNPJ, 11 a CPF, anything else gives an
// empty string. The number must therefore come without punctuation, as a formatted one has neither
// length.
QString cnpjEmpresaCapa(const QString& cnpjCpf)
{
    const QString s = cnpjCpf.trimmed();
    if (s.size() == 14)
        return QStringLiteral("CNPJ: ") + Geral::formatacnpj(s);
    if (s.size() == 11)
        return QStringLiteral("CPF: ") + Geral::FormataCPFCNPJ(s);
    return {};
}

// Returns true only when the blob was loaded. An empty blob leaves the document untouched; one
// that cannot be read leaves it cleared, so no half-loaded content remains. Only zk::Error is
// caught, and other exceptions reach the caller.
bool carregaTexto(QTextDocument& doc, const QByteArray& blob)
{
    if (blob.isEmpty())
        return false;
    try {
        zk::richtext::loadDocument(&doc, blob);
    } catch (const zk::Error&) {
        doc.clear();
        return false;
    }
    return true;
}

// Reads one field at the row the report stands on. Null data, a missing data set or field, and a
// row before the first or past the last all give an invalid QVariant, so rules can be called
// between data sets or with no data at all.
QVariant valorAtual(const zk::report::ReportData* d, const QString& ds, const QString& campo)
{
    auto* s = d ? d->dataSet(ds) : nullptr;
    const int row = d ? d->currentRow(ds) : -1;
    if (!s || row < 0 || row >= s->rowCount() || !s->hasField(campo))
        return {};
    return s->value(row, campo);
}

QString textoRico(Connection* c, int idCliente, const QByteArray& blob, bool substitui)
{
    QTextDocument doc;
    if (!carregaTexto(doc, blob))
        return {}; // an empty or unreadable text prints empty
    // Replacement works on the loaded document and so must come before it is saved. Without a
    // connection the text prints with its variables as they stand.
    if (substitui && c)
        Geral::SubstituiVariaveisVelmora(*c, idCliente, doc);
    // Latin-1 maps each byte to one character, so the saved bytes pass through the QString
    // unchanged.
    return QString::fromLatin1(zk::richtext::saveDocument(&doc));
}

// Heading of schedule column k, counted from 0. With the option ticked it is month and year
// reckoned from dataIni, or empty if that date is not valid; otherwise it is the month's
// abbreviation alone, reckoned from dataInicial.
QString mesCabecalho(const Pedido& p, int k)
{
    if (p.marcada("cgMostrarDataCronograma"))
        return p.dataIni.isValid() ? CronogramaDoc::mesAnoMostrar(p.dataIni, k) : QString();
    // A date that is not valid starts the columns in January.
    const int inicio = p.dataInicial.isValid() ? p.dataInicial.month() : 1;
    // Months are shifted to 0 to 11 for the remainder and back again. Starting in October, k = 3
    // gives (10 - 1 + 3) % 12 + 1 = 1, January, and k = 12 comes round to October.
    return mesAbreviado((inicio - 1 + k) % 12 + 1);
}

// Takes the physicians from the general register or from the client's own list, drops repeated
// names and sorts what is left. The cliente row must already be loaded, since it both chooses the
// source and supplies the client's ID.
QVector<Contexto::Examinador> examinadores(Connection& c, const Linha& cliente)
{
    std::vector<QSqlRecord> rows;
    // A null or absent setting, as with a client that was not found, reads as 0 and selects the
    // general register.
    if (num(cliente, "MEDICOS_EXAMINADORES_ARQUIVO") < 1)
        rows = Sql::rows(c,
            QStringLiteral("SELECT FIRST 1001 ID_MEDICO, NOME, RESPREG_UFOC, RESPREG_NROC FROM MEDICO "
                           "WHERE (INATIVO <> 1 OR INATIVO IS NULL) AND TIPO IN ('M', 'P') AND ID_MEDICO <> 9999 "
                           "AND COALESCE(NAO_E_MEDICO_EXAMINADOR, 0) = 0 AND COALESCE(MOSTRAR_LISTAGEM_PCMSO, 0) = 0 "
                           "ORDER BY NOME"));
    else
        rows = Sql::rows(c,
            QStringLiteral("SELECT FIRST 1001 M.ID_MEDICO, M.NOME, M.RESPREG_UFOC, M.RESPREG_NROC "
                           "FROM CLIENTE_MEDICOS_EXAMINADORES E JOIN MEDICO M ON M.ID_MEDICO = E.ID_MEDICO "
                           "WHERE E.ID_CLIENTE = :C"),
            { { QStringLiteral("C"), cliente.value(QStringLiteral("ID_CLIENTE")) } });
    QVector<Contexto::Examinador> l;
    for (const QSqlRecord& r : rows) {
        const QString nome = r.value(1).toString();
        // Names are compared exactly, and the first record with a name wins; a later one is
        // dropped even if its registration differs.
        if (std::any_of(l.begin(), l.end(), [&](const Contexto::Examinador& e) { return e.nome == nome; }))
            continue;
        l.push_back({ r.value(0).toInt(), nome,
            QStringLiteral("CRM-") + r.value(2).toString() + QStringLiteral(": ") + r.value(3).toString().trimmed() });
    }
    // This sort fixes the printed order for both sources: the client's list is read without an
    // ORDER BY, and the register's order is the database's and not that of MenorTexto.
    std::stable_sort(
        l.begin(), l.end(), [](const auto& a, const auto& b) { return Geral::MenorTexto(a.nome, b.nome); });
    return l;
}

// Gathers what the rules read, once per print. The order matters: the clinic, client and
// parameters come first because the coordinator, CNAE, cities and examiners are looked up from
// their columns. Records not found stay empty and stop nothing, while database errors are not
// caught here.
Contexto leContexto(Connection& c, const Pedido& p)
{
    Contexto x;
    x.pedido = p;
    x.conexao = &c;
    x.clinica = primeira(
        c, QStringLiteral("SELECT * FROM CLINICA WHERE ID_EMPRESA = :E"), { { QStringLiteral("E"), p.idEmpresa } });
    x.cliente = primeira(
        c, QStringLiteral("SELECT * FROM CLIENTE WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), p.idCliente } });
    x.parametros = ParametrosUsuario::daEmpresa(c, p.idEmpresa, p.idUsuario).colunas();
    x.parametrosGerais = ParametrosGerais::le(c).colunas();
    // The coordinator depends on both the client's own choice and the company's parameter, so both
    // rows must be loaded by now.
    const int idCoord = CoordenadorPCMSO::medico(col(x.cliente, "TIPO_MEDICO_COORDENADOR"),
        num(x.cliente, "ID_MEDICO_COORDENADOR"), num(x.parametros, "MEDICO_COORDENADOR"));
    x.coordenador = primeira(
        c, QStringLiteral("SELECT FIRST 1 * FROM MEDICO WHERE ID_MEDICO = :M"), { { QStringLiteral("M"), idCoord } });
    x.cnae = primeira(c, QStringLiteral("SELECT FIRST 1 * FROM CNAE WHERE CODIGO = :K"),
        { { QStringLiteral("K"), col(x.cliente, "CNAE") } });
    // If the client has several PCMSO records for the base year, the one with the lowest ID is
    // used.
    x.pcmso = primeira(c,
        QStringLiteral("SELECT FIRST 1 * FROM PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A ORDER BY ID_PCMSO"),
        { { QStringLiteral("C"), p.idCliente }, { QStringLiteral("A"), p.anoBase } });
    x.cidadeClinica = Geral::RetornaNomeCidade(c, num(x.clinica, "CIDADE"), col(x.clinica, "ESTADO"));
    x.cidadeCliente = Geral::RetornaNomeCidade(c, num(x.cliente, "CIDADE"), col(x.cliente, "ESTADO").toUpper());
    x.textoPadrao = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 TEXTO_PADRAO FROM CONFIGURACAO_PLANO_ANUAL WHERE ID_EMPRESA = :E "
                       "ORDER BY ID_CONFIGURACAO"),
        { { QStringLiteral("E"), p.idEmpresa } })
                        .toByteArray();
    x.examinadores = examinadores(c, x.cliente);
    return x;
}

// An unknown name and a rule without an answer both return std::nullopt, so the caller cannot tell
// them apart. Names match exactly, including case. dados may be null: the rules reach it only
// through helpers that check for that.
std::optional<QVariant> frxGeralPCMSOGetValue(
    const Contexto& ctx, const Correntes& cor, const zk::report::ReportData* dados, const QString& nome)
{
    const auto it = tabela().constFind(nome);
    if (it == tabela().constEnd())
        return std::nullopt;
    return it.value()(ctx, cor, dados);
}

// The keys are sorted because a hash gives them in no fixed order. The comparison is
// case-sensitive, so "CNPJ" comes before "Cidade". The list is made from the rule table itself and
// cannot drift from it.
const QStringList& nomesVariaveis()
{
    static const QStringList n = [] {
        QStringList l = tabela().keys();
        l.sort();
        return l;
    }();
    return n;
}

} // namespace ModeloPCMSO
