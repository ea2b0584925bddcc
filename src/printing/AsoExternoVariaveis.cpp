#include "printing/AsoExternoVariaveis.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"
#include "printing/AsoTexto.h"
#include "printing/ContextoImpressao.h"
#include "printing/LayoutAso.h"
#include "printing/VariaveisComuns.h"

#include <QHash>
#include <QSqlRecord>

#include <functional>
#include <optional>

namespace Sql = zk::data::Sql;

namespace AsoExternoVariaveis {

namespace {

const QString kNaoInformado = QStringLiteral(" Não Informado");

QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

QDate dataDe(const QVariant& v)
{
    if (v.isNull())
        return {};
    return v.metaType().id() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}

QString cep(const QString& s)
{
    const QString t = s.trimmed();
    return t.size() > 5 ? t.left(5) + QLatin1Char('-') + t.mid(5) : t;
}

QSqlRecord primeira(zk::data::Connection& c, const QString& sql, const QVariantMap& p)
{
    const auto rs = Sql::rows(c, sql, p);
    return rs.empty() ? QSqlRecord() : rs.front();
}

QString col(const QSqlRecord& r, const char* nome)
{
    return r.isEmpty() ? QString() : txt(r.value(QLatin1String(nome)));
}

QString de(const QVariantMap& l, const char* campo)
{
    return txt(l.value(QLatin1String(campo)));
}

// What one evaluation reads, fetched once per call and only when asked.
struct Leitura {
    zk::data::Connection& c;
    const Tela& t;
    const QVariantMap& l;

    QSqlRecord empregado()
    {
        return primeira(c,
            QStringLiteral("SELECT FIRST 1 SEXO, RG, RG_ORGAO_EXPEDIDOR, RG_ESTADO, NATURAL_CIDADE, NATURAL_ESTADO, "
                           "DATA_NASCIMENTO FROM EMPREGADO WHERE CODIGO = :E"),
            { { QStringLiteral("E"), l.value(QStringLiteral("IdEmpregado")).toInt() } });
    }
    QSqlRecord clientePorId(int id)
    {
        return primeira(c,
            QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL, CNPJ_CPF, ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, TELEFONE, "
                           "CONTATO FROM CLIENTE WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), id } });
    }
    QSqlRecord clientePorRazao(const QString& razao)
    {
        return primeira(c,
            QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL, CNPJ_CPF, ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, TELEFONE, "
                           "CONTATO FROM CLIENTE WHERE RAZAO_SOCIAL = :R ORDER BY ID_CLIENTE"),
            { { QStringLiteral("R"), razao } });
    }
    ImpressaoFicha::Clinica clinica() { return ImpressaoFicha::leClinica(c, t.idEmpresa); }
    // The global parameters, read once per evaluation.
    const ParametrosGerais& parametros()
    {
        if (!m_parametros)
            m_parametros = ParametrosGerais::le(c);
        return *m_parametros;
    }
    std::optional<ParametrosGerais> m_parametros;
    QString medico(const QString& nome, bool aparado)
    {
        if (nome.trimmed().isEmpty() || nome.trimmed() == kNaoInformado.trimmed())
            return {};
        const QSqlRecord m = primeira(c,
            QStringLiteral("SELECT FIRST 1 NOME, CRM FROM MEDICO WHERE TRIM(NOME) = :N AND (INATIVO IS NULL OR INATIVO "
                           "<> 1) ORDER BY ID_MEDICO"),
            { { QStringLiteral("N"), nome.trimmed() } });
        if (m.isEmpty())
            return {};
        const QString n = aparado ? col(m, "NOME") : m.value(0).toString();
        const QString crm = aparado ? col(m, "CRM") : m.value(1).toString();
        return n + QStringLiteral(" CRM:") + crm;
    }
    int grupo()
    {
        const int g = l.value(QStringLiteral("IdEscopo")).toInt();
        if (g > 0)
            return g;
        const auto r = Geral2::GrupoPCMSOEmpregado(c, l.value(QStringLiteral("IdCliente")).toInt(),
            l.value(QStringLiteral("IdSetor")).toInt(), l.value(QStringLiteral("IdFuncao")).toInt());
        return r ? r->idEscopo : 0;
    }
    bool estrangeiro() const { return de(l, "Estrangeiro") == QLatin1String("S"); }
    // The shared variables' view: the row's function and sector, the clinic,
    // the screen's exam date and the parameters' message. No record exists:
    // no conclusion date.
    VariaveisComuns::Visao visao(int secoes)
    {
        VariaveisComuns::Visao v;
        if (secoes & VariaveisComuns::Pessoa) {
            v.funcao = de(l, "NomeFuncao");
            v.setor = de(l, "NomeSetor");
        }
        if (secoes & VariaveisComuns::Clinica) {
            const ImpressaoFicha::Clinica k = clinica();
            v.clinicaRazao = ImpressaoFicha::texto(k.linha, QStringLiteral("RAZAO_SOCIAL"));
            v.clinicaEndereco = ImpressaoFicha::texto(k.linha, QStringLiteral("ENDERECO"));
            v.clinicaBairro = ImpressaoFicha::texto(k.linha, QStringLiteral("BAIRRO"));
        }
        if (secoes & VariaveisComuns::Exame) {
            v.dataExame = t.exames.dataAso;
            const ParametrosGerais& p = parametros();
            v.mostrarMensagemAso = p.ASO_MENSAGEM_MOSTRAR() == 1;
            v.mensagemAso = p.ASO_MENSAGEM().trimmed();
        }
        return v;
    }
};

QString cidadeDe(zk::data::Connection& c, const QSqlRecord& r)
{
    if (r.isEmpty())
        return {};
    return Geral::RetornaNomeCidade(c, r.value(QStringLiteral("CIDADE")).toInt(), col(r, "ESTADO")).trimmed();
}

// The first character kept, the rest in lower case.
QString primeiraMantida(const QString& s)
{
    return s.isEmpty() ? s : s.left(1) + s.mid(1).toLower();
}

using Regra = std::function<QVariant(Leitura&)>;

const QHash<QString, Regra>& regras()
{
    static const QHash<QString, Regra> r = [] {
        QHash<QString, Regra> h;
        h.insert(QStringLiteral("Nome_Empregado"), [](Leitura& x) { return QVariant(x.t.nomeEmpregado); });
        // The printed employee's own client: a holding run spans several companies.
        h.insert(QStringLiteral("CNPJ_Cliente"), [](Leitura& x) {
            return QVariant(
                mascaraCnpj(col(x.clientePorId(x.l.value(QStringLiteral("IdCliente")).toInt()), "CNPJ_CPF")));
        });
        h.insert(QStringLiteral("Nome_Cliente_com_Titulo"), [](Leitura& x) {
            const QString nome
                = x.t.clienteAvulso ? de(x.l, "NomeCli") : col(x.clientePorId(x.t.idClienteSel), "RAZAO_SOCIAL");
            return QVariant(QStringLiteral("Empresa:\r") + nome);
        });
        h.insert(QStringLiteral("Documento Identificacao Esp"), [](Leitura& x) {
            if (x.estrangeiro())
                return QVariant(de(x.l, "EstrangeiroDoc"));
            const QString rg = de(x.l, "RG");
            if (!rg.isEmpty())
                return QVariant(
                    rg + QLatin1Char(' ') + de(x.l, "RG_ORGAO_EXPEDIDOR") + QLatin1Char('-') + de(x.l, "RG_ESTADO"));
            for (const char* campo : { "CPF_FORMATADO", "CTPS", "OutroDocumento" })
                if (!de(x.l, campo).isEmpty())
                    return QVariant(de(x.l, campo));
            return QVariant(QString());
        });
        h.insert(QStringLiteral("LocalDataExtenso"), [](Leitura& x) {
            if (x.t.cidade <= 0 || !x.t.exames.dataAso.isValid())
                return QVariant(QString());
            return QVariant(
                Geral::PrimeiraLetraMaiuscula(Geral::RetornaNomeCidade(x.c, x.t.cidade, x.t.estado).trimmed(), true)
                + QLatin1Char(' ') + Geral::DataExtenso(x.t.exames.dataAso) + QLatin1Char('.'));
        });
        h.insert(QStringLiteral("DocumentoRG"),
            [](Leitura& x) { return QVariant(x.estrangeiro() ? de(x.l, "EstrangeiroDoc") : de(x.l, "RG")); });
        h.insert(QStringLiteral("TitOrgaoEmissor"),
            [](Leitura& x) { return QVariant(x.estrangeiro() ? QString() : QStringLiteral("Órgão Emissor:")); });
        h.insert(QStringLiteral("OrgaoEmissor"), [](Leitura& x) {
            return QVariant(
                x.estrangeiro() ? QString() : de(x.l, "RG_ORGAO_EXPEDIDOR") + QLatin1Char('-') + de(x.l, "RG_ESTADO"));
        });
        h.insert(QStringLiteral("Data_Ex_Clinico"), [](Leitura& x) {
            return x.t.exames.dataAso.isValid() ? QVariant(x.t.exames.dataAso) : QVariant(QString());
        });
        h.insert(QStringLiteral("Sexo"), [](Leitura& x) {
            return QVariant(col(x.empregado(), "SEXO") == QLatin1String("F") ? QStringLiteral("FEMININO")
                                                                             : QStringLiteral("MASCULINO"));
        });
        h.insert(QStringLiteral("Audiometro"),
            [](Leitura& x) { return QVariant(x.parametros().AUDIOMETRO_UTILIZADO().trimmed()); });
        h.insert(QStringLiteral("DataCalibracao"), [](Leitura& x) {
            const QDate d = x.parametros().DATA_CALIBRACAO().date();
            return d.isValid() ? QVariant(d) : QVariant(QString());
        });
        h.insert(QStringLiteral("Holding_Descricao"), [](Leitura& x) { return QVariant(x.t.holding); });
        const auto holding = [](const char* campo) {
            return [campo](Leitura& x) {
                const QSqlRecord k = x.clientePorRazao(x.t.nomeCliente);
                if (k.isEmpty())
                    return QVariant(QString());
                const QString nome = QString::fromLatin1(campo);
                if (nome == QLatin1String("Matriz"))
                    return QVariant(col(k, "RAZAO_SOCIAL"));
                if (nome == QLatin1String("Endereco"))
                    return QVariant(col(k, "ENDERECO") + QStringLiteral(" - ") + col(k, "BAIRRO"));
                if (nome == QLatin1String("CepCidadeEstado"))
                    return QVariant(
                        cidadeDe(x.c, k) + QLatin1Char('-') + cep(col(k, "CEP")) + QLatin1Char('-') + col(k, "ESTADO"));
                if (nome == QLatin1String("Telefone"))
                    return QVariant(col(k, "TELEFONE"));
                if (nome == QLatin1String("AosCuidadosTit"))
                    return QVariant(col(k, "CONTATO").isEmpty() ? QString() : QStringLiteral("A/C:"));
                if (nome == QLatin1String("AosCuidados"))
                    return QVariant(col(k, "CONTATO"));
                return QVariant(mascaraCnpj(col(k, "CNPJ_CPF")));
            };
        };
        for (const char* campo :
            { "Matriz", "Endereco", "CepCidadeEstado", "Telefone", "AosCuidadosTit", "AosCuidados", "CNPJ" })
            h.insert(QStringLiteral("Holding_") + QString::fromLatin1(campo), holding(campo));
        for (int i = 1; i <= 18; ++i)
            h.insert(QStringLiteral("ex%1").arg(i, 2, 10, QLatin1Char('0')),
                [i](Leitura& x) { return QVariant(x.t.colunas.value(i - 1)); });
        h.insert(QStringLiteral("RG"), [](Leitura& x) {
            const QSqlRecord e = x.empregado();
            return QVariant(col(e, "RG") + QStringLiteral("  ") + col(e, "RG_ORGAO_EXPEDIDOR") + QLatin1Char('-')
                + col(e, "RG_ESTADO"));
        });
        h.insert(QStringLiteral("Natural"), [](Leitura& x) {
            const QSqlRecord e = x.empregado();
            return QVariant(Geral::RetornaNomeCidade(
                                x.c, e.value(QStringLiteral("NATURAL_CIDADE")).toInt(), col(e, "NATURAL_ESTADO"))
                                .trimmed()
                + QLatin1Char('-') + col(e, "NATURAL_ESTADO"));
        });
        for (const auto& [nome, campo] : { std::pair { "Dt_Nasc_Dia", "DataNascDia" },
                 std::pair { "Dt_Nasc_Mes", "DataNascMes" }, std::pair { "Dt_Nasc_Ano", "DataNascAno" } }) {
            const QString f = QString::fromLatin1(campo);
            h.insert(QString::fromLatin1(nome), [f](Leitura& x) {
                return x.t.naoMostrarNascimento || !x.l.contains(f) ? QVariant(QString()) : x.l.value(f);
            });
        }
        h.insert(QStringLiteral("Idade"), [](Leitura& x) {
            const QDate n = dataDe(x.empregado().value(QStringLiteral("DATA_NASCIMENTO")));
            if (x.t.naoMostrarNascimento || !n.isValid())
                return QVariant(QString());
            const QDate hoje = x.t.hoje.isValid() ? x.t.hoje : QDate::currentDate();
            return QVariant(QString::number(Geral::CalculaIdadeAnos(hoje, n)) + QStringLiteral(" anos"));
        });
        h.insert(QStringLiteral("DescExame"), [](Leitura& x) { return QVariant(x.t.tipoExame); });
        h.insert(QStringLiteral("ExameClinico"), [](Leitura& x) { return QVariant(x.t.tipoExame); });
        h.insert(QStringLiteral("Data_Exame"), [](Leitura& x) {
            return x.t.exames.dataAso.isValid() ? QVariant(x.t.exames.dataAso)
                                                : QVariant(QStringLiteral("_____/_____/_____"));
        });
        h.insert(QStringLiteral("Nome_Cliente"), [](Leitura& x) { return QVariant(x.t.nomeCliente); });
        h.insert(QStringLiteral("Nome_Risco"), [](Leitura& x) {
            const bool ausencia = x.parametros().AUSENCIA_DE_RISCOS_NAO_MOSTRAR() != 0;
            return QVariant(AsoTexto::textoRiscos(AsoTexto::agentesDoGrupo(x.c, x.grupo()), ausencia).toLower());
        });
        // The exams due on this ASO: the due test against the printed employee.
        h.insert(QStringLiteral("Nome_Exame"), [](Leitura& x) {
            const ExamesDevidos::Parametros p = ExamesDevidos::parametros(x.c);
            return QVariant(ExamesDevidos::listaDevida(x.c, x.grupo(), x.t.exames, p,
                x.l.value(QStringLiteral("IdEmpregado")).toInt(), x.l.value(QStringLiteral("IdCliente")).toInt())
                                .texto.toLower());
        });
        h.insert(QStringLiteral("TituloMedicoCoordenador"), [](Leitura& x) {
            return QVariant(x.t.clienteAvulso ? QString() : QStringLiteral("Médico Coordenador do PCMSO"));
        });
        h.insert(QStringLiteral("MedicoCoordenador"), [](Leitura& x) {
            return QVariant(x.t.clienteAvulso ? QString() : x.medico(x.t.medicoCoordenador, false));
        });
        h.insert(QStringLiteral("MedicoExaminador"),
            [](Leitura& x) { return QVariant(x.medico(x.t.medicoExaminador, true)); });
        const auto local = [](Leitura& x) {
            const bool especifico4 = x.parametros().ASO_TIPO_IMPRESSAO().trimmed() == QLatin1String("8");
            if (x.t.cadastrados) {
                if (especifico4) {
                    const QSqlRecord k = x.clientePorId(x.l.value(QStringLiteral("IdCliente")).toInt());
                    return QVariant(cidadeDe(x.c, k) + QLatin1Char('-') + col(k, "ESTADO"));
                }
                return QVariant(primeiraMantida(x.t.cidadeLegenda.trimmed()));
            }
            const QSqlRecord k = especifico4 ? x.clientePorId(x.l.value(QStringLiteral("IdCliente")).toInt())
                                             : x.clientePorRazao(x.t.nomeCliente);
            return QVariant(primeiraMantida(cidadeDe(x.c, k)));
        };
        h.insert(QStringLiteral("Local"), local);
        h.insert(QStringLiteral("DataExtenso"), local);
        const auto clinica = [](const ImpressaoFicha::Clinica& k, const char* coluna) {
            return ImpressaoFicha::texto(k.linha, QString::fromLatin1(coluna));
        };
        h.insert(QStringLiteral("CEP_Cidade_Estado"), [clinica](Leitura& x) {
            const ImpressaoFicha::Clinica k = x.clinica();
            return QVariant(cep(clinica(k, "CEP")) + QLatin1Char('-') + k.cidade.trimmed() + QLatin1Char('-')
                + clinica(k, "ESTADO"));
        });
        h.insert(QStringLiteral("Telefone"), [clinica](Leitura& x) {
            return QVariant(QStringLiteral("TELEFONE: ") + clinica(x.clinica(), "TELEFONE"));
        });
        // Variante30: every exam of the group for the kind, " * "-separated (no
        // exam is still valid on a certificate printed ahead of the exam).
        h.insert(QStringLiteral("DescExameCab"), [](Leitura& x) {
            if (!x.t.variante30)
                return QVariant(QString());
            QString texto;
            for (const auto& e : ExamesDevidos::examesDoGrupo(x.c, x.grupo(), x.t.exames.tipo, x.t.exames.ignorarTipo))
                texto += (texto.isEmpty() ? QString() : QStringLiteral(" * ")) + e.descricao;
            if (texto.isEmpty())
                texto = ExamesDevidos::textoSemExames(ExamesDevidos::parametros(x.c).mensagemSemExames);
            return QVariant(texto);
        });
        // No record exists yet: what only a concluded record knows prints empty.
        // The validity only when the screen asks for the next periodic date.
        for (const char* nome : { "Conclusao", "OBS", "Obs", "Observacao", "NumeroAso" })
            h.insert(QString::fromLatin1(nome), [](Leitura&) { return QVariant(QString()); });
        h.insert(QStringLiteral("Data_Validade"), [](Leitura& x) {
            return x.t.proxPeriodico && x.t.exames.dataAso.isValid() ? QVariant(Geral::SomaAno(x.t.exames.dataAso, 1))
                                                                     : QVariant(QString());
        });
        h.insert(QStringLiteral("CPF"), [](Leitura& x) { return QVariant(de(x.l, "CPF_FORMATADO")); });
        h.insert(QStringLiteral("DadosQRCode"), [](Leitura& x) { return QVariant(textoQRCode(x.c, x.t, x.l)); });
        // The names answered alike by the record's printouts; the function's caption is not one of these.
        for (const QString& n : VariaveisComuns::nomes())
            if (!h.contains(n) && n != QLatin1String("funcao_por_cargo"))
                h.insert(n, [n](Leitura& x) {
                    return VariaveisComuns::valor(x.visao(VariaveisComuns::secoes(n)), n, QVariant(QString()))
                        .value_or(QVariant());
                });
        return h;
    }();
    return r;
}

} // namespace

QString textoQRCode(zk::data::Connection& c, const Tela& t, const QVariantMap& l)
{
    const auto linhaDe = [&](const QString& sql, const QVariantMap& p) {
        QVariantMap m;
        const auto rs = Sql::rows(c, sql, p);
        if (!rs.empty())
            for (int i = 0; i < rs.front().count(); ++i)
                m.insert(rs.front().fieldName(i).toUpper(), rs.front().value(i));
        return m;
    };
    ImpressaoFicha::Contexto ctx;
    ctx.parametrosGerais = ParametrosGerais::le(c).colunas();
    const int idCliente = l.value(QStringLiteral("IdCliente")).toInt();
    ctx.cliente = { { QStringLiteral("RAZAO_SOCIAL"), Geral::RetornaRazaoCliente(c, idCliente).texto().trimmed() } };
    ctx.empregado = linhaDe(QStringLiteral("SELECT NOME, DATA_NASCIMENTO, CPF FROM EMPREGADO WHERE CODIGO = :E"),
        { { QStringLiteral("E"), l.value(QStringLiteral("IdEmpregado")).toInt() } });
    if (ctx.empregado.isEmpty())
        ctx.empregado = { { QStringLiteral("NOME"), l.value(QStringLiteral("Nome")) } };
    ctx.setor = { { QStringLiteral("DESCRICAO"), l.value(QStringLiteral("NomeSetor")) } };
    ctx.funcao = { { QStringLiteral("DESCRICAO"), l.value(QStringLiteral("NomeFuncao")) } };
    ctx.editor.tipoExameFicha = t.tipoExame;
    // No record exists: the screen's dates stand for the record's, and what
    // only a concluded record knows stays empty.
    if (t.exames.dataAso.isValid()) {
        ctx.ficha.insert(QStringLiteral("DATA_EXAME"), t.exames.dataAso);
        if (t.proxPeriodico)
            ctx.ficha.insert(QStringLiteral("DATA_RETORNO"), Geral::SomaAno(t.exames.dataAso, 1));
    }
    Leitura x { c, t, l };
    const int grupo = x.grupo();
    if (grupo > 0)
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT A.ID_AGENTE, A.ID_RISCO, A.CODIGO_ESOCIAL FROM ESCOPO_RISCOS_AGENTES R JOIN "
                                "AGENTE A ON A.ID_AGENTE = R.ID_AGENTE AND A.ID_EMPRESA = :M WHERE R.ID_ESCOPO = :E "
                                "ORDER BY A.ID_RISCO, A.DESCRICAO_ORDENADA, A.ID_AGENTE"),
                 { { QStringLiteral("E"), grupo }, { QStringLiteral("M"), t.idEmpresa } }))
            ctx.riscos.push_back({ r.value(0).toInt(), txt(r.value(1)), txt(r.value(2)), QString() });
    return ImpressaoFicha::GeraQRCode(ctx);
}

QString mascaraCnpj(const QString& cnpj)
{
    const QString s = cnpj.trimmed();
    if (s.isEmpty())
        return {};
    return s.mid(0, 2) + QLatin1Char('.') + s.mid(2, 3) + QLatin1Char('.') + s.mid(5, 3) + QLatin1Char('/')
        + s.mid(8, 4) + QLatin1Char('-') + s.mid(12, 2);
}

QString textoIdade(const QDate& nascimento, const QDate& hoje)
{
    if (!nascimento.isValid())
        return {};
    const int anos = Geral::CalculaIdadeAnos(hoje, nascimento);
    if (anos <= 0)
        return {};
    return anos == 1 ? QStringLiteral("1 ano.") : QString::number(anos) + QStringLiteral(" anos.");
}

const QStringList& nomes()
{
    static const QStringList n = [] {
        QStringList r = regras().keys();
        r.sort();
        return r;
    }();
    return n;
}

std::optional<QVariant> valor(zk::data::Connection& c, const Tela& t, const QVariantMap& linha, const QString& nome)
{
    const auto it = regras().constFind(nome);
    if (it == regras().cend())
        return std::nullopt;
    Leitura x { c, t, linha };
    return it.value()(x);
}

} // namespace AsoExternoVariaveis
