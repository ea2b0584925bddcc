/*
 * Answers the named variables of the printed templates for one employee row, from the screen's
 * values in Tela, the row itself and the database. valor looks the name up in the table built by
 * regras and runs its rule on a Leitura, whose methods read what the rule asks for and keep it in
 * the Memoria. That memory is shared by the calls of a run, so employees, exam history, clients
 * and parameters are fetched once. Its keys mostly leave out the screen's options, so one Memoria
 * belongs to one unchanged Tela. textoQRCode uses the same memory to fill the context of the QR
 * text.
 */
#include "printing/AsoExternoVariaveis.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"
#include "printing/AsoExternoLeitura.h"
#include "printing/AsoTexto.h"
#include "printing/ContextoImpressao.h"
#include "printing/LayoutAso.h"
#include "printing/VariaveisComuns.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <functional>
#include <optional>

namespace Sql = zk::data::Sql;
using AsoExternoLeitura::memo;

namespace AsoExternoVariaveis {

namespace {

// Text that stands for no doctor chosen. medico compares it trimmed, so the leading space makes no
// difference there.
const QString kNaoInformado = QStringLiteral(" Não Informado");

// Null and blank both become empty text, which the rules test with isEmpty.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Takes a date or a timestamp value; null gives an invalid date, which the rules treat as unknown.
QDate dataDe(const QVariant& v)
{
    if (v.isNull())
        return {};
    return v.metaType().id() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}

// Expects the bare digits: "11010100" becomes "11010-100". Five characters or fewer are returned
// as they are.
QString cep(const QString& s)
{
    const QString t = s.trimmed();
    return t.size() > 5 ? t.left(5) + QLatin1Char('-') + t.mid(5) : t;
}

// No row gives an empty record, and callers test isEmpty to tell that apart from a row with blank
// fields.
QSqlRecord primeira(zk::data::Connection& c, const QString& sql, const QVariantMap& p)
{
    const auto rs = Sql::rows(c, sql, p);
    return rs.empty() ? QSqlRecord() : rs.front();
}

QString col(const QSqlRecord& r, const char* nome)
{
    return r.isEmpty() ? QString() : txt(r.value(QLatin1String(nome)));
}

// A field missing from the row reads as empty text, just like a null one.
QString de(const QVariantMap& l, const char* campo)
{
    return txt(l.value(QLatin1String(campo)));
}

using Lotacao = QPair<int, QPair<int, int>>; // (client, sector, function)

} // namespace

// All of this is filled on first use and never refreshed, so a run prints from one reading of the
// parameters and registries even if they change meanwhile. Empty answers are kept as well, which
// saves asking again for something that does not exist.
struct Memoria::Dados {
    // The list feeds the reads over the whole run and the set answers whether a pair belongs to
    // it; both must hold the same pairs.
    QVector<QPair<int, int>> execucao; // the run's (employee, client)
    QSet<QPair<int, int>> naExecucao; // the same, to look up
    std::optional<ExamesDevidos::Historico> historico; // of the run's employees
    std::optional<ParametrosGerais> parametros;
    std::optional<QVariantMap> colunasParametros; // as the QR text reads them
    std::optional<ExamesDevidos::Parametros> parametrosDevidos;
    QHash<int, QSqlRecord> empregados; // by the employee's code
    bool empregadosLidos = false; // the run's employees read at once
    QHash<int, QSqlRecord> clientesPorId;
    QHash<QString, QSqlRecord> clientesPorRazao;
    QHash<int, QString> razoes; // the clients' names of the QR text
    QHash<int, ImpressaoFicha::Clinica> clinicas;
    // The key is the trimmed name behind a "1" or "0" that tells the trimmed form of the text from
    // the untrimmed one.
    QHash<QString, QString> medicos;
    QHash<Lotacao, int> grupos;
    QHash<QPair<int, QString>, QString> cidades;
    QHash<int, QVector<AsoTexto::Agente>> agentes; // by group
    QHash<QPair<int, int>, QVector<ImpressaoFicha::RiscoFicha>> riscosQR; // (group, company)
    // The kind is not part of the key, so these lists would be wrong for a screen with another
    // kind.
    QHash<int, QVector<ExamesDevidos::ExameGrupo>> exames; // by group, for the screen's kind
    QHash<QPair<QPair<int, int>, int>, ExamesDevidos::Lista> listas; // (employee, client, group)
};

Memoria::Memoria(QVector<QPair<int, int>> empregados)
    : m_dados(std::make_unique<Dados>())
{
    // The set has to be built before the next line moves the list away.
    m_dados->naExecucao = QSet<QPair<int, int>>(empregados.cbegin(), empregados.cend());
    m_dados->execucao = std::move(empregados);
}

// Placed after Dados is complete, as the unique_ptr needs the full type to destroy it.
Memoria::~Memoria() = default;

namespace {

// What one evaluation reads, fetched only when asked and kept in the run's memory.
struct Leitura {
    zk::data::Connection& c;
    const Tela& t;
    const QVariantMap& l;
    Memoria& memoria;
    // Must stay below `memoria`: members are initialised in order of declaration, and this one
    // calls it.
    Memoria::Dados& m = memoria.dados();

    int idEmpregado() const { return l.value(QStringLiteral("IdEmpregado")).toInt(); }
    int idCliente() const { return l.value(QStringLiteral("IdCliente")).toInt(); }
    // The employee's registry; the first one asked of the run reads every employee of the run.
    QSqlRecord empregado()
    {
        // Both reads below share this select list, so a record has the same fields whichever way
        // it was fetched. The trailing space lets the WHERE follow directly.
        static const QString colunas
            = QStringLiteral("SELECT SEXO, RG, RG_ORGAO_EXPEDIDOR, RG_ESTADO, NATURAL_CIDADE, "
                             "NATURAL_ESTADO, DATA_NASCIMENTO, NOME, CPF, CODIGO FROM EMPREGADO ");
        const int id = idEmpregado();
        // The joint read happens once, and only for an employee of the run who is not yet in the
        // memory. With 300 employees, the first question reads them all in two slices and the
        // other 299 are answered from the hash.
        if (!m.empregados.contains(id) && !m.empregadosLidos
            && m.naExecucao.contains(QPair<int, int>(id, idCliente()))) {
            // Set before the read, so if that throws, later questions go to the single read below
            // instead of repeating the joint one.
            m.empregadosLidos = true;
            QVector<int> codigos;
            for (const auto& par : m.execucao)
                codigos << par.first;
            AsoExternoLeitura::porCodigos(c, colunas + QStringLiteral("WHERE CODIGO IN "), QString(), codigos,
                [&](const QSqlRecord& r) { m.empregados.insert(r.value(QStringLiteral("CODIGO")).toInt(), r); });
            // Employees without a registry row get an empty record, otherwise each question about
            // them would go back to the database.
            for (const int k : codigos)
                if (!m.empregados.contains(k))
                    m.empregados.insert(k, QSqlRecord());
        }
        // Reaches the database only for an employee outside the run or after a failed joint read.
        return memo(m.empregados, id, [&] {
            return primeira(c, colunas + QStringLiteral("WHERE CODIGO = :E"), { { QStringLiteral("E"), id } });
        });
    }
    QSqlRecord clientePorId(int id)
    {
        return memo(m.clientesPorId, id, [&] {
            return primeira(c,
                QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL, CNPJ_CPF, ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, "
                               "TELEFONE, CONTATO FROM CLIENTE WHERE ID_CLIENTE = :C"),
                { { QStringLiteral("C"), id } });
        });
    }
    QSqlRecord clientePorRazao(const QString& razao)
    {
        // The name is matched exactly, and when several clients share it the one with the lowest
        // ID_CLIENTE is taken.
        return memo(m.clientesPorRazao, razao, [&] {
            return primeira(c,
                QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL, CNPJ_CPF, ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, "
                               "TELEFONE, CONTATO FROM CLIENTE WHERE RAZAO_SOCIAL = :R ORDER BY ID_CLIENTE"),
                { { QStringLiteral("R"), razao } });
        });
    }
    ImpressaoFicha::Clinica clinica()
    {
        return memo(m.clinicas, t.idEmpresa, [&] { return ImpressaoFicha::leClinica(c, t.idEmpresa); });
    }
    // The reference points into the memory, so it is valid as long as the Memoria lives.
    const ParametrosGerais& parametros()
    {
        if (!m.parametros)
            m.parametros = ParametrosGerais::le(c);
        return *m.parametros;
    }
    const ExamesDevidos::Parametros& parametrosDevidos()
    {
        if (!m.parametrosDevidos)
            m.parametrosDevidos = ExamesDevidos::parametros(c);
        return *m.parametrosDevidos;
    }
    QString cidade(int codigo, const QString& estado)
    {
        return memo(m.cidades, QPair<int, QString>(codigo, estado),
            [&] { return Geral::RetornaNomeCidade(c, codigo, estado); });
    }
    QString cidadeDe(const QSqlRecord& r)
    {
        if (r.isEmpty())
            return {};
        return cidade(r.value(QStringLiteral("CIDADE")).toInt(), col(r, "ESTADO")).trimmed();
    }
    // Gives the doctor's name and CRM, or empty text when none is chosen or no active doctor has
    // that name. With `aparado` both parts are trimmed; without it they print as stored, trailing
    // spaces included.
    QString medico(const QString& nome, bool aparado)
    {
        if (nome.trimmed().isEmpty() || nome.trimmed() == kNaoInformado.trimmed())
            return {};
        return memo(m.medicos, (aparado ? QStringLiteral("1") : QStringLiteral("0")) + nome.trimmed(), [&] {
            // A null INATIVO counts as active. Namesakes are settled by the lowest ID_MEDICO.
            const QSqlRecord r = primeira(c,
                QStringLiteral("SELECT FIRST 1 NOME, CRM FROM MEDICO WHERE TRIM(NOME) = :N AND (INATIVO IS NULL OR "
                               "INATIVO <> 1) ORDER BY ID_MEDICO"),
                { { QStringLiteral("N"), nome.trimmed() } });
            if (r.isEmpty())
                return QString();
            const QString n = aparado ? col(r, "NOME") : r.value(0).toString();
            const QString crm = aparado ? col(r, "CRM") : r.value(1).toString();
            return n + QStringLiteral(" CRM:") + crm;
        });
    }
    // The row's positive group wins; otherwise it is looked up by client, sector and function.
    // Employees who share those three share one lookup, and 0 is kept for a combination without a
    // group.
    int grupo()
    {
        const int g = l.value(QStringLiteral("IdEscopo")).toInt();
        if (g > 0)
            return g;
        const Lotacao k { idCliente(),
            { l.value(QStringLiteral("IdSetor")).toInt(), l.value(QStringLiteral("IdFuncao")).toInt() } };
        return memo(m.grupos, k, [&] {
            const auto r = Geral2::GrupoPCMSOEmpregado(c, k.first, k.second.first, k.second.second);
            return r ? r->idEscopo : 0;
        });
    }
    QVector<ExamesDevidos::ExameGrupo> examesDoGrupo(int g)
    {
        return memo(
            m.exames, g, [&] { return ExamesDevidos::examesDoGrupo(c, g, t.exames.tipo, t.exames.ignorarTipo); });
    }
    // The due exams of the row's employee: the run's records read at once
    // for the run's employees, an employee outside the run on its own.
    ExamesDevidos::Lista listaDevida()
    {
        const int emp = idEmpregado(), cli = idCliente(), g = grupo();
        // The group is part of the key because a row may carry its own IdEscopo, which can differ
        // from the one looked up.
        return memo(m.listas, QPair<QPair<int, int>, int>({ emp, cli }, g), [&] {
            const auto exames = examesDoGrupo(g);
            ExamesDevidos::Historico h;
            // A group without exams has nothing to compare with past records, so the history is
            // not read. listaDevida is still called with the empty lists and forms the answer for
            // that case.
            if (!exames.isEmpty()) {
                if (m.naExecucao.contains(QPair<int, int>(emp, cli))) {
                    // The first employee who needs it loads the history of the whole run for the
                    // screen's kind; the others take it from the memory.
                    if (!m.historico)
                        m.historico = ExamesDevidos::historico(c, m.execucao, t.exames.tipo);
                    h = *m.historico;
                } else
                    h = ExamesDevidos::historico(c, { { emp, cli } }, t.exames.tipo);
            }
            return ExamesDevidos::listaDevida(exames, h, t.exames, parametrosDevidos(), emp, cli);
        });
    }
    QVector<AsoTexto::Agente> agentes()
    {
        const int g = grupo();
        return memo(m.agentes, g, [&] { return AsoTexto::agentesDoGrupo(c, g); });
    }
    bool estrangeiro() const { return de(l, "Estrangeiro") == QLatin1String("S"); }
    // The shared variables' view: the row's function and sector, the clinic,
    // the screen's exam date and the parameters' message. No record exists:
    // no conclusion date.
    VariaveisComuns::Visao visao(int secoes)
    {
        // `secoes` is a set of bit flags. Only the parts asked for are read, so a variable about
        // the person does not cause the clinic or the parameters to be fetched.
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

// The first character kept, the rest in lower case.
QString primeiraMantida(const QString& s)
{
    return s.isEmpty() ? s : s.left(1) + s.mid(1).toLower();
}

using Regra = std::function<QVariant(Leitura&)>;

// Builds the table from variable name to rule at the first call and keeps it for the life of the
// program. The rules must therefore hold no data of a run: what they need arrives in the Leitura,
// and what they capture is copied or points to literals.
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
            // The selected client's name is used here, not that of the row's client as in
            // CNPJ_Cliente. The CR puts the name on the line below its heading.
            const QString nome
                = x.t.clienteAvulso ? de(x.l, "NomeCli") : col(x.clientePorId(x.t.idClienteSel), "RAZAO_SOCIAL");
            return QVariant(QStringLiteral("Empresa:\r") + nome);
        });
        h.insert(QStringLiteral("Documento Identificacao Esp"), [](Leitura& x) {
            // A foreigner's document excludes the others. Then comes the RG with its issuer, "123"
            // with "SSP" and "SP" giving "123 SSP-SP", and without an RG the first filled field of
            // the three below, in that order.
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
            // Both the city and the exam date are needed; with one missing the whole text is
            // empty, so no half-filled line prints.
            if (x.t.cidade <= 0 || !x.t.exames.dataAso.isValid())
                return QVariant(QString());
            return QVariant(Geral::PrimeiraLetraMaiuscula(x.cidade(x.t.cidade, x.t.estado).trimmed(), true)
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
            // A valid date is handed over as a date and not as text; a missing one becomes empty
            // text.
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
        // Makes the rule for one field of the Holding_ family. The captured pointer outlives this
        // function because the names passed in are string literals.
        const auto holding = [](const char* campo) {
            return [campo](Leitura& x) {
                // The client is found by the text of the client field, not by its id, so an
                // unregistered name leaves the whole family blank.
                const QSqlRecord k = x.clientePorRazao(x.t.nomeCliente);
                if (k.isEmpty())
                    return QVariant(QString());
                const QString nome = QString::fromLatin1(campo);
                if (nome == QLatin1String("Matriz"))
                    return QVariant(col(k, "RAZAO_SOCIAL"));
                if (nome == QLatin1String("Endereco"))
                    return QVariant(col(k, "ENDERECO") + QStringLiteral(" - ") + col(k, "BAIRRO"));
                // The parts come as city, CEP and state: "Santos", "11010100" and "SP" give
                // "Santos-11010-100-SP".
                if (nome == QLatin1String("CepCidadeEstado"))
                    return QVariant(
                        x.cidadeDe(k) + QLatin1Char('-') + cep(col(k, "CEP")) + QLatin1Char('-') + col(k, "ESTADO"));
                if (nome == QLatin1String("Telefone"))
                    return QVariant(col(k, "TELEFONE"));
                // The caption depends on the same contact as the name, so it never prints alone.
                if (nome == QLatin1String("AosCuidadosTit"))
                    return QVariant(col(k, "CONTATO").isEmpty() ? QString() : QStringLiteral("A/C:"));
                if (nome == QLatin1String("AosCuidados"))
                    return QVariant(col(k, "CONTATO"));
                // Reached by the one name not tested above, CNPJ. A field added to the list below
                // needs its own test before this line, or it would print the CNPJ.
                return QVariant(mascaraCnpj(col(k, "CNPJ_CPF")));
            };
        };
        for (const char* campo :
            { "Matriz", "Endereco", "CepCidadeEstado", "Telefone", "AosCuidadosTit", "AosCuidados", "CNPJ" })
            h.insert(QStringLiteral("Holding_") + QString::fromLatin1(campo), holding(campo));
        // The names count from 1 with two digits and the list from 0: "ex07" reads position 6. A
        // position past the end of the list gives empty text, so unused columns have no heading.
        for (int i = 1; i <= 18; ++i)
            h.insert(QStringLiteral("ex%1").arg(i, 2, 10, QLatin1Char('0')),
                [i](Leitura& x) { return QVariant(x.t.colunas.value(i - 1)); });
        // Taken from the registry and not from the row, unlike DocumentoRG.
        h.insert(QStringLiteral("RG"), [](Leitura& x) {
            const QSqlRecord e = x.empregado();
            return QVariant(col(e, "RG") + QStringLiteral("  ") + col(e, "RG_ORGAO_EXPEDIDOR") + QLatin1Char('-')
                + col(e, "RG_ESTADO"));
        });
        h.insert(QStringLiteral("Natural"), [](Leitura& x) {
            const QSqlRecord e = x.empregado();
            return QVariant(
                x.cidade(e.value(QStringLiteral("NATURAL_CIDADE")).toInt(), col(e, "NATURAL_ESTADO")).trimmed()
                + QLatin1Char('-') + col(e, "NATURAL_ESTADO"));
        });
        for (const auto& [nome, campo] : { std::pair { "Dt_Nasc_Dia", "DataNascDia" },
                 std::pair { "Dt_Nasc_Mes", "DataNascMes" }, std::pair { "Dt_Nasc_Ano", "DataNascAno" } }) {
            const QString f = QString::fromLatin1(campo);
            h.insert(QString::fromLatin1(nome), [f](Leitura& x) {
                // Besides the screen's option to hide the birth date, a row without the field also
                // gives empty text.
                return x.t.naoMostrarNascimento || !x.l.contains(f) ? QVariant(QString()) : x.l.value(f);
            });
        }
        // Hidden together with the birth date, which the age would otherwise give away in part.
        // The result reads "34 anos", without the full stop of textoIdade.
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
            // Without a date this prints a line to fill in by hand, where Data_Ex_Clinico prints
            // nothing.
            return x.t.exames.dataAso.isValid() ? QVariant(x.t.exames.dataAso)
                                                : QVariant(QStringLiteral("_____/_____/_____"));
        });
        h.insert(QStringLiteral("Nome_Cliente"), [](Leitura& x) { return QVariant(x.t.nomeCliente); });
        h.insert(QStringLiteral("Nome_Risco"), [](Leitura& x) {
            const bool ausencia = x.parametros().AUSENCIA_DE_RISCOS_NAO_MOSTRAR() != 0;
            return QVariant(AsoTexto::textoRiscos(x.agentes(), ausencia).toLower());
        });
        // The exams due on this ASO: the due test against the printed employee.
        h.insert(QStringLiteral("Nome_Exame"), [](Leitura& x) { return QVariant(x.listaDevida().texto.toLower()); });
        h.insert(QStringLiteral("TituloMedicoCoordenador"), [](Leitura& x) {
            // Blank for a walk-in client under the same condition as the doctor below, so title
            // and name appear or vanish together.
            return QVariant(x.t.clienteAvulso ? QString() : QStringLiteral("Médico Coordenador do PCMSO"));
        });
        h.insert(QStringLiteral("MedicoCoordenador"), [](Leitura& x) {
            return QVariant(x.t.clienteAvulso ? QString() : x.medico(x.t.medicoCoordenador, false));
        });
        h.insert(QStringLiteral("MedicoExaminador"),
            [](Leitura& x) { return QVariant(x.medico(x.t.medicoExaminador, true)); });
        // Chooses the place in four ways. For registered employees, type "8" gives the city and
        // state of the row's client, and other types the screen's city caption. Otherwise the
        // place is a client's city: the row's client with type "8", or the client named on the
        // screen with the rest. Type "8" with registered employees is the one case that leaves the
        // letter case alone.
        const auto local = [](Leitura& x) {
            const bool especifico4 = x.parametros().ASO_TIPO_IMPRESSAO().trimmed() == QLatin1String("8");
            if (x.t.cadastrados) {
                if (especifico4) {
                    const QSqlRecord k = x.clientePorId(x.l.value(QStringLiteral("IdCliente")).toInt());
                    return QVariant(x.cidadeDe(k) + QLatin1Char('-') + col(k, "ESTADO"));
                }
                return QVariant(primeiraMantida(x.t.cidadeLegenda.trimmed()));
            }
            const QSqlRecord k = especifico4 ? x.clientePorId(x.l.value(QStringLiteral("IdCliente")).toInt())
                                             : x.clientePorRazao(x.t.nomeCliente);
            return QVariant(primeiraMantida(x.cidadeDe(k)));
        };
        h.insert(QStringLiteral("Local"), local);
        // Both names share the rule, so DataExtenso answers with the place and carries no date.
        h.insert(QStringLiteral("DataExtenso"), local);
        const auto clinica = [](const ImpressaoFicha::Clinica& k, const char* coluna) {
            return ImpressaoFicha::texto(k.linha, QString::fromLatin1(coluna));
        };
        // The helper is captured by copy, as the stored rule outlives the function that builds the
        // table.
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
            // Checked first, so other installations do not read the group's exams for this
            // heading.
            if (!x.t.variante30)
                return QVariant(QString());
            QString texto;
            // The separator goes in front of each exam but the first: two exams give "A * B", with
            // nothing left over at the end.
            for (const auto& e : x.examesDoGrupo(x.grupo()))
                texto += (texto.isEmpty() ? QString() : QStringLiteral(" * ")) + e.descricao;
            if (texto.isEmpty())
                texto = ExamesDevidos::textoSemExames(x.parametrosDevidos().mensagemSemExames);
            return QVariant(texto);
        });
        // No record exists yet: what only a concluded record knows prints empty.
        // The validity only when the screen asks for the next periodic date.
        for (const char* nome : { "Conclusao", "OBS", "Obs", "Observacao", "NumeroAso" })
            h.insert(QString::fromLatin1(nome), [](Leitura&) { return QVariant(QString()); });
        h.insert(QStringLiteral("Data_Validade"), [](Leitura& x) {
            // An exam on 10/03/2024 gives 10/03/2025, provided the next periodic date was asked
            // for.
            return x.t.proxPeriodico && x.t.exames.dataAso.isValid() ? QVariant(Geral::SomaAno(x.t.exames.dataAso, 1))
                                                                     : QVariant(QString());
        });
        h.insert(QStringLiteral("CPF"), [](Leitura& x) { return QVariant(de(x.l, "CPF_FORMATADO")); });
        h.insert(
            QStringLiteral("DadosQRCode"), [](Leitura& x) { return QVariant(textoQRCode(x.c, x.t, x.l, x.memoria)); });
        // The names answered alike by the record's printouts; the function's caption is not one of these.
        for (const QString& n : VariaveisComuns::nomes())
            if (!h.contains(n) && n != QLatin1String("funcao_por_cargo"))
                h.insert(n, [n](Leitura& x) {
                    // secoes(n) limits the view to the parts this name needs. If the shared code
                    // does not answer the name, an empty QVariant goes out.
                    return VariaveisComuns::valor(x.visao(VariaveisComuns::secoes(n)), n, QVariant(QString()))
                        .value_or(QVariant());
                });
        return h;
    }();
    return r;
}

} // namespace

// For a single text: the memory is new and names no run, so the employee is read alone.
QString textoQRCode(zk::data::Connection& c, const Tela& t, const QVariantMap& l)
{
    Memoria m;
    return textoQRCode(c, t, l, m);
}

// Fills a Contexto as if a saved record existed and leaves the wording to GeraQRCode. Fields that
// are not set stay absent from the context, which is how unknown values are passed on.
QString textoQRCode(zk::data::Connection& c, const Tela& t, const QVariantMap& l, Memoria& memoria)
{
    Leitura x { c, t, l, memoria };
    Memoria::Dados& m = memoria.dados();
    ImpressaoFicha::Contexto ctx;
    if (!m.colunasParametros)
        m.colunasParametros = x.parametros().colunas();
    ctx.parametrosGerais = *m.colunasParametros;
    const int idCliente = x.idCliente();
    // The name is that of the row's own client, so in a holding run the QR text follows the
    // employee and not the selected client.
    ctx.cliente = { { QStringLiteral("RAZAO_SOCIAL"),
        memo(m.razoes, idCliente, [&] { return Geral::RetornaRazaoCliente(c, idCliente).texto().trimmed(); }) } };
    // The employee's registry as the QR text reads it: its name, birth date and CPF as stored.
    if (const QSqlRecord e = x.empregado(); !e.isEmpty())
        for (const char* campo : { "NOME", "DATA_NASCIMENTO", "CPF" })
            ctx.empregado.insert(QString::fromLatin1(campo), e.value(QLatin1String(campo)));
    // An employee without a registry row still appears by the name in the row, without birth date
    // or CPF.
    if (ctx.empregado.isEmpty())
        ctx.empregado = { { QStringLiteral("NOME"), l.value(QStringLiteral("Nome")) } };
    ctx.setor = { { QStringLiteral("DESCRICAO"), l.value(QStringLiteral("NomeSetor")) } };
    ctx.funcao = { { QStringLiteral("DESCRICAO"), l.value(QStringLiteral("NomeFuncao")) } };
    ctx.editor.tipoExameFicha = t.tipoExame;
    // The screen's exam type stands for the record's, so the type rules apply.
    ctx.ficha.insert(QStringLiteral("TIPO_EXAME"), QString::number(t.exames.tipo));
    // No record exists: the screen's dates stand for the record's, and what
    // only a concluded record knows stays empty.
    if (t.exames.dataAso.isValid()) {
        ctx.ficha.insert(QStringLiteral("DATA_EXAME"), t.exames.dataAso);
        // The return date depends on the exam date as well as on the screen's option, hence the
        // nesting.
        if (t.proxPeriodico)
            ctx.ficha.insert(QStringLiteral("DATA_RETORNO"), Geral::SomaAno(t.exames.dataAso, 1));
    }
    const int grupo = x.grupo();
    // Without a group the risks stay empty. The company is part of the key because the query keeps
    // only that company's agents.
    if (grupo > 0)
        ctx.riscos = memo(m.riscosQR, QPair<int, int>(grupo, t.idEmpresa), [&] {
            QVector<ImpressaoFicha::RiscoFicha> r;
            for (const QSqlRecord& a : Sql::rows(c,
                     QStringLiteral("SELECT A.ID_AGENTE, A.ID_RISCO, A.CODIGO_ESOCIAL FROM ESCOPO_RISCOS_AGENTES R "
                                    "JOIN AGENTE A ON A.ID_AGENTE = R.ID_AGENTE AND A.ID_EMPRESA = :M WHERE "
                                    "R.ID_ESCOPO = :E ORDER BY A.ID_RISCO, A.DESCRICAO_ORDENADA, A.ID_AGENTE"),
                     { { QStringLiteral("E"), grupo }, { QStringLiteral("M"), t.idEmpresa } }))
                r.push_back({ a.value(0).toInt(), txt(a.value(1)), txt(a.value(2)), QString() });
            return r;
        });
    return ImpressaoFicha::GeraQRCode(ctx);
}

// "12345678000195" becomes "12.345.678/0001-95". The cuts go by position, so the text must be the
// fourteen digits without a mask. Empty input returns early, as it would otherwise print the bare
// "../-".
QString mascaraCnpj(const QString& cnpj)
{
    const QString s = cnpj.trimmed();
    if (s.isEmpty())
        return {};
    return s.mid(0, 2) + QLatin1Char('.') + s.mid(2, 3) + QLatin1Char('.') + s.mid(5, 3) + QLatin1Char('/')
        + s.mid(8, 4) + QLatin1Char('-') + s.mid(12, 2);
}

// Below one year, or with a birth date after `hoje`, the text is empty; one year gives "1 ano."
// and 34 give "34 anos.".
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
        // QHash returns its keys in no fixed order, so sorting makes the list the same from run to
        // run.
        r.sort();
        return r;
    }();
    return n;
}

// Starts from an empty memory, so several variables of one employee repeat their reads; for a
// whole run, use the form that takes a Memoria.
std::optional<QVariant> valor(zk::data::Connection& c, const Tela& t, const QVariantMap& linha, const QString& nome)
{
    Memoria m;
    return valor(c, t, linha, nome, m);
}

std::optional<QVariant> valor(
    zk::data::Connection& c, const Tela& t, const QVariantMap& linha, const QString& nome, Memoria& m)
{
    // nullopt means that the name is not known here, whereas a known name without a value answers
    // with an empty QVariant. The comparison is exact, including upper and lower case, which is
    // why some names are registered in two spellings.
    const auto it = regras().constFind(nome);
    if (it == regras().cend())
        return std::nullopt;
    // Holds references to the arguments, so it must not be kept beyond this call; what it reads
    // stays in `m`.
    Leitura x { c, t, linha, m };
    return it.value()(x);
}

} // namespace AsoExternoVariaveis
