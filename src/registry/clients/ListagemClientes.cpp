/*
 * Builds the client listing with its sorting and spreadsheet rows, and finds and deactivates
 * clients without recent movement. For the listing, consulta turns the filters into SQL with bound
 * values, linhas runs it and completes the rows from per-client maps loaded once, and ordena may
 * then reorder them before planilhaClientes turns them into text. Deactivation takes two steps:
 * candidatosDesativacao returns ids for a cut-off moment, and desativa updates a list of ids in
 * one transaction. Both long loops report through a callback that can stop them, but a stopped
 * listing keeps its partial rows while a stopped deactivation is undone.
 */
#include "registry/clients/ListagemClientes.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "registry/clients/CadastrosClientes.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using zk::data::Connection;
namespace Sql = zk::data::Sql;
using zk::data::Transaction;

namespace ListagemClientes {

namespace {

// A null column, or a name the record does not have, gives an empty string rather than an error,
// so a renamed column in the SQL must be renamed in the calls too.
QString texto(const QSqlRecord& r, const char* coluna)
{
    return r.value(QLatin1String(coluna)).toString().trimmed();
}

// Null reads as 0, which the callers take as no city, holding or physician.
int inteiro(const QSqlRecord& r, const char* coluna)
{
    return r.value(QLatin1String(coluna)).toInt();
}

// Client id -> an integer or a date of one grouped statement.
QHash<int, int> contagens(Connection& c, const QString& sql)
{
    QHash<int, int> m;
    for (const QSqlRecord& r : Sql::rows(c, sql))
        m.insert(r.value(0).toInt(), r.value(1).toInt());
    return m;
}

// A client whose maximum is null is left out of the map, so looking it up gives an invalid date,
// just as for a client with no rows.
QHash<int, QDateTime> datas(Connection& c, const QString& sql)
{
    QHash<int, QDateTime> m;
    for (const QSqlRecord& r : Sql::rows(c, sql))
        if (!r.value(1).isNull())
            m.insert(r.value(0).toInt(), r.value(1).toDateTime());
    return m;
}

// Columns of CLIENTE accepted for ordering; consulta puts the alias C. in front, so a column of a
// joined table would not work here.
const QStringList kOrdens = { QStringLiteral("ID_CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CNPJ_CPF"),
    QStringLiteral("FANTASIA") };

QString data(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// Joins two codes: the coordination type, then the kind of physician, which is worked out for type
// 1 alone. Type 1 with "P" gives "(COO)-(PAD)", type 2 gives "(PAR)-(.)", and null gives "()-(.)".
// A walk-in client gets "(.)-(.)" whatever its columns hold.
QString tipoCliente(bool avulso, const QVariant& coordenacaoTipo, const QString& tipoMedicoCoordenador)
{
    if (avulso)
        return QStringLiteral("(.)-(.)");
    const int tipo = coordenacaoTipo.isNull() ? 0 : coordenacaoTipo.toInt();
    QString primeira = QStringLiteral("()");
    if (tipo == 1)
        primeira = QStringLiteral("(COO)");
    else if (tipo == 2)
        primeira = QStringLiteral("(PAR)");
    else if (tipo == 3)
        primeira = QStringLiteral("(N.COO)");
    QString segunda = QStringLiteral("(.)");
    if (tipo == 1) {
        const QString t = tipoMedicoCoordenador.trimmed();
        segunda = t == QLatin1String("P") ? QStringLiteral("(PAD)")
            : t == QLatin1String("E")     ? QStringLiteral("(ESP)")
                                          : QStringLiteral("()");
    }
    return primeira + u'-' + segunda;
}

// Matches on the text made by tipoCliente, so the two must change together. Walk-in clients match
// the first test; "()" finds a missing coordination type, as in "()-(.)", or a coordinated client
// without a physician type, as in "(COO)-()". "(PAR)-(.)" matches neither.
bool destacado(const QString& codigo)
{
    return codigo.contains(QLatin1String("(.)-(.)")) || codigo.contains(QLatin1String("()"));
}

// Length picks the format: 11 characters as CPF, 14 as CNPJ. Text that already has a dot or slash,
// or is of another length, comes back as it was stored, untrimmed.
QString cnpjCpfFormatado(const QString& armazenado)
{
    const QString t = armazenado.trimmed();
    if (t.isEmpty() || t.contains(u'.') || t.contains(u'/'))
        return armazenado;
    if (t.size() == 11)
        return Geral::formataCPF(t);
    if (t.size() == 14)
        return Geral::formatacnpj(t);
    return armazenado;
}

// Cuts by position and expects eight plain digits: "12345678" becomes "12345-678". Characters
// after the eighth are dropped.
QString cep(const QString& armazenado)
{
    return armazenado.mid(0, 5) + u'-' + armazenado.mid(5, 3);
}

// For display, where a missing date gets a text of its own; the spreadsheet uses data() instead
// and leaves the cell empty.
QString ultimoAtendimento(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("S/ ATEND.");
}

// Conditions are joined with AND, and a filter outside its listed values adds none. Typed values
// go in as parameters, added together with the condition that names them.
Consulta consulta(const Filtros& f)
{
    Consulta q;
    // Being present in every query, this condition keeps the WHERE clause from ending up empty
    // when no filter is set.
    QStringList cond { QStringLiteral("C.ID_CLIENTE > 0") };
    // Other values list active and inactive clients together.
    if (f.situacao == 0)
        cond << QStringLiteral("C.ATIVO = 'S'");
    else if (f.situacao == 1)
        cond << QStringLiteral("C.ATIVO = 'N'");
    if (f.tipoCliente == 0)
        cond << QStringLiteral("C.COORDENACAO_TIPO = 1");
    else if (f.tipoCliente == 1)
        cond << QStringLiteral("C.COORDENACAO_TIPO = 2");
    else if (f.tipoCliente == 2)
        cond << QStringLiteral("C.COORDENACAO_TIPO IS NULL");
    // Both choices also demand coordination type 1, so combining them with a client type of 1 or 2
    // above finds nothing.
    if (f.tipoMedico == 1)
        cond << QStringLiteral("C.TIPO_MEDICO_COORDENADOR = 'P' AND C.COORDENACAO_TIPO = 1");
    else if (f.tipoMedico == 2)
        cond << QStringLiteral("C.TIPO_MEDICO_COORDENADOR = 'E' AND C.COORDENACAO_TIPO = 1");
    if (!f.estado.trimmed().isEmpty()) {
        cond << QStringLiteral("C.ESTADO = :ESTADO");
        q.parametros.insert(QStringLiteral("ESTADO"), f.estado.trimmed());
    }
    if (f.cidade > 0) {
        cond << QStringLiteral("C.CIDADE = :CIDADE");
        q.parametros.insert(QStringLiteral("CIDADE"), f.cidade);
    }
    if (f.dataInicial.isValid()) {
        cond << QStringLiteral("C.DATA_CADASTRO >= :DATA_INICIAL");
        q.parametros.insert(QStringLiteral("DATA_INICIAL"), QDateTime(f.dataInicial, QTime(0, 0)));
    }
    if (f.dataFinal.isValid()) {
        // The whole final day: a registration at 14:00 of that day is listed.
        cond << QStringLiteral("C.DATA_CADASTRO < :DATA_FINAL");
        // A final date of 31/01 binds 01/02 00:00, which the strict comparison leaves out.
        q.parametros.insert(QStringLiteral("DATA_FINAL"), QDateTime(f.dataFinal.addDays(1), QTime(0, 0)));
    }
    // An unticked flag adds no condition; it does not ask for clients with the option off.
    if (f.geraESocial)
        cond << QStringLiteral("C.GERAR_EVENTOS_DO_ESOCIAL > 0");
    if (f.enviaESocial)
        cond << QStringLiteral("C.ESOCIAL_ENVIAR_AO_GOVERNO > 0");
    if (f.enviaS2221)
        cond << QStringLiteral("C.ESOCIAL_ENVIAR_TOXICOLOGICO > 0");
    if (f.registroCRM)
        cond << QStringLiteral("C.REGISTRO_CRM > 0");
    // A column name cannot be a bound parameter, so the text joined to the SQL is limited to the
    // names in kOrdens. Anything else sorts by RAZAO_SOCIAL.
    const QString ordem = kOrdens.contains(f.ordem) ? f.ordem : QStringLiteral("RAZAO_SOCIAL");
    // The left joins keep clients without a CNAE or holding. The sector and city come from FIRST 1
    // subqueries, so several matches there cannot repeat a client. The aliases are the names
    // linhas reads.
    q.sql = QStringLiteral(
                "SELECT C.ID_CLIENTE, C.RAZAO_SOCIAL, C.FANTASIA, C.ENDERECO, C.BAIRRO, C.CEP, C.CIDADE, C.ESTADO, "
                "C.TELEFONE, C.CONTATO, C.HOME_PAGE, C.CNPJ_CPF, C.INSC_ESTADUAL, C.E_MAIL, C.CNAE, "
                "C.CNAE_SETOR_ECONOMICO, C.OBS, C.RESPONSAVEL, C.NIT, C.ID_HOLDING, C.COORDENACAO_TIPO, "
                "C.TIPO_MEDICO_COORDENADOR, C.ID_MEDICO_COORDENADOR, "
                "N.DESCRICAO AS CNAE_DESCRICAO, N.RISCO AS CNAE_RISCO, N.GRUPO AS CNAE_GRUPO, "
                "(SELECT FIRST 1 S.DESCRICAO_SETOR FROM SETOR_ECONOMICO S "
                "  WHERE S.CODIGO_SETOR_ECONOMICO = C.CNAE_SETOR_ECONOMICO) AS SETOR_DESCRICAO, "
                "H.DESCRICAO AS HOLDING_DESCRICAO, "
                "(SELECT FIRST 1 CI.NOME FROM CIDADES CI WHERE CI.ID_CIDADE = C.CIDADE AND CI.ESTADO = C.ESTADO) AS "
                "CIDADE_NOME "
                "FROM CLIENTE C "
                "LEFT JOIN CNAE N ON N.CODIGO = C.CNAE "
                "LEFT JOIN HOLDINGS H ON H.ID_HOLDING = C.ID_HOLDING "
                "WHERE ")
        + cond.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY C.") + ordem;
    return q;
}

// Rows come back in the order of the query. When continua returns false, the rows built so far are
// returned and cancelado, if given, is set to true; the flag tells a partial list from a complete
// one.
QList<Linha> linhas(Connection& c, const Filtros& f, const Contexto& ctx, const Progresso& continua, bool* cancelado)
{
    if (cancelado)
        *cancelado = false;
    const Consulta q = consulta(f);
    const std::vector<QSqlRecord> clientes = Sql::rows(c, q.sql, q.parametros);
    QList<Linha> out;
    // Leaves before the grouped statements below, which read whole tables whatever the filters.
    if (clientes.empty())
        return out;
    // Loaded once for all clients instead of one query per row. Counts employees without a
    // dismissal date; a client missing from the map reads as 0.
    const QHash<int, int> vidas = contagens(
        c, QStringLiteral("SELECT ID_CLIENTE, COUNT(*) FROM EMPREGADO WHERE DEMITIDO IS NULL GROUP BY ID_CLIENTE"));
    const QHash<int, QDateTime> fichas
        = datas(c, QStringLiteral("SELECT ID_CLIENTE, MAX(DATA_EXAME) FROM FICHA_MEDICA GROUP BY ID_CLIENTE"));
    const QHash<int, QDateTime> contratos
        = datas(c, QStringLiteral("SELECT CODIGO_CLIENTE, MAX(DATA_FIM) FROM CONTRATO GROUP BY CODIGO_CLIENTE"));
    QHash<int, QString> medicos;
    for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO")))
        medicos.insert(r.value(0).toInt(), r.value(1).toString().trimmed());
    const QString avulso = ctx.clienteAvulso.trimmed();
    const int total = int(clientes.size());
    out.reserve(total);
    for (const QSqlRecord& r : clientes) {
        Linha l;
        l.idCliente = inteiro(r, "ID_CLIENTE");
        l.razaoSocial = texto(r, "RAZAO_SOCIAL");
        l.fantasia = texto(r, "FANTASIA");
        l.endereco = texto(r, "ENDERECO");
        l.bairro = texto(r, "BAIRRO");
        l.cep = cep(texto(r, "CEP"));
        l.estado = texto(r, "ESTADO");
        // A city name needs both the city id and the state, since the subquery matches on the two.
        if (inteiro(r, "CIDADE") > 0 && !l.estado.isEmpty())
            l.cidade = texto(r, "CIDADE_NOME");
        l.telefone = texto(r, "TELEFONE");
        l.qtdFunc = vidas.value(l.idCliente);
        l.qtdVidas = l.qtdFunc;
        l.contato = texto(r, "CONTATO");
        l.homePage = texto(r, "HOME_PAGE");
        l.cnpjCpfFormatado = cnpjCpfFormatado(texto(r, "CNPJ_CPF"));
        l.inscEstadual = texto(r, "INSC_ESTADUAL");
        l.email = texto(r, "E_MAIL");
        l.cnaeFormatado = CadastrosClientes::formataCNAE(r.value(QStringLiteral("CNAE")));
        l.cnaeDescricao = texto(r, "CNAE_DESCRICAO");
        l.risco = texto(r, "CNAE_RISCO");
        l.grupo = texto(r, "CNAE_GRUPO");
        l.setorEconomicoCodigo = texto(r, "CNAE_SETOR_ECONOMICO");
        l.setorEconomico = texto(r, "SETOR_DESCRICAO");
        // Kept untrimmed, unlike the other texts, so leading and trailing blanks of the note
        // survive.
        l.obs = r.value(QStringLiteral("OBS")).toString();
        l.responsavel = texto(r, "RESPONSAVEL");
        l.nit = texto(r, "NIT");
        l.idHolding = inteiro(r, "ID_HOLDING");
        l.descHolding = texto(r, "HOLDING_DESCRICAO");
        // Both sides are already trimmed. The empty test keeps clients with a blank name from
        // passing as the walk-in client when none is configured.
        const bool ehAvulso = !avulso.isEmpty() && l.razaoSocial == avulso;
        const QVariant coordenacao = r.value(QStringLiteral("COORDENACAO_TIPO"));
        const QString tipoMedico = texto(r, "TIPO_MEDICO_COORDENADOR");
        l.tipoCliente = tipoCliente(ehAvulso, coordenacao, tipoMedico);
        const bool coordenado = !coordenacao.isNull() && coordenacao.toInt() == 1;
        l.coordenado = coordenado ? QStringLiteral("S") : QStringLiteral("N");
        // Whatever is not "P", an empty type included, is reported as "E"; the physician below is
        // chosen from the stored type instead.
        l.tipoCoordenador = tipoMedico == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("E");
        // A specific physician comes from the client's row, the default one from the context. The
        // id is not set here for clients that are not coordinated, nor for a walk-in client of
        // type "P".
        if (coordenado && tipoMedico == QLatin1String("E"))
            l.idMedicoCoordenador = inteiro(r, "ID_MEDICO_COORDENADOR");
        else if (coordenado && tipoMedico == QLatin1String("P") && !ehAvulso)
            l.idMedicoCoordenador = ctx.medicoCoordenadorPadrao;
        l.medicoCoordenador = medicos.value(l.idMedicoCoordenador);
        l.dataUltimoAtendimento = fichas.value(l.idCliente).date();
        l.vencimentoContrato = contratos.value(l.idCliente).date();
        out.append(l);
        // Called after the row is added, so the count starts at 1 and a stop on the third call
        // returns three rows.
        if (continua && !continua(int(out.size()), total)) {
            if (cancelado)
                *cancelado = true;
            break;
        }
    }
    return out;
}

// Sorts in place by a composed key: the group if one is chosen, then lives or last visit, then the
// name. Grouping by holding ignores the requested order and sorts by holding and name, ascending.
void ordena(QList<Linha>& linhas, Agrupamento agrupamento, Ordem ordem)
{
    // Every key in one direction: descending with either ordering.
    const bool desc = ordem != Ordem::Nome && agrupamento != Agrupamento::Holding;
    const auto chave = [&](const Linha& l) {
        QVariantList k;
        if (agrupamento == Agrupamento::SetorEconomico)
            k << l.setorEconomico;
        else if (agrupamento == Agrupamento::Holding)
            k << l.descHolding;
        if (agrupamento != Agrupamento::Holding) {
            if (ordem == Ordem::Vidas)
                k << l.qtdVidas;
            else if (ordem == Ordem::UltimaFicha)
                k << (l.dataUltimoAtendimento.isValid() ? l.dataUltimoAtendimento.toJulianDay() : qint64(0));
        }
        k << l.razaoSocial;
        return k;
    };
    // Walks both keys by the length of the first. That holds because chave adds the same parts in
    // the same types for every row of one sort; a part added for some rows only would misalign
    // them.
    const auto compara = [](const QVariantList& a, const QVariantList& b) {
        for (int i = 0; i < a.size(); ++i) {
            const QPartialOrdering o = QVariant::compare(a[i], b[i]);
            if (o == QPartialOrdering::Less)
                return -1;
            if (o == QPartialOrdering::Greater)
                return 1;
        }
        return 0;
    };
    std::stable_sort(linhas.begin(), linhas.end(), [&](const Linha& a, const Linha& b) {
        const int r = compara(chave(a), chave(b));
        // Descending swaps the strict test instead of negating the ascending one: equal rows must
        // compare false both ways, as stable_sort requires, and they then keep their earlier
        // order.
        return desc ? r > 0 : r < 0;
    });
}

// The 33 titles match the cells of planilhaClientes by position, so a column has to be added,
// moved or removed in both places.
QStringList titulosPlanilhaClientes()
{
    return { QStringLiteral("IdCliente"), QStringLiteral("CNPJ/CPF"), QStringLiteral("Razão Social"),
        QStringLiteral("Fantasia"), QStringLiteral("Endereço"), QStringLiteral("CEP"), QStringLiteral("Bairro"),
        QStringLiteral("Cidade"), QStringLiteral("Estado"), QStringLiteral("Telefone"), QStringLiteral("Qtd.Func."),
        QStringLiteral("Contato"), QStringLiteral("HomePage"), QStringLiteral("Insc.Estadual"), QStringLiteral("Email"),
        QStringLiteral("Cód.CNAE"), QStringLiteral("Desc.CNAE"), QStringLiteral("Cód. Setor Econômico"),
        QStringLiteral("Desc. Setor Econômico"), QStringLiteral("Risco"), QStringLiteral("Grupo"),
        QStringLiteral("OBS"), QStringLiteral("Responsável"), QStringLiteral("NIT"), QStringLiteral("Qtd.Vidas"),
        QStringLiteral("Cod.Holding"), QStringLiteral("Desc.Holding"), QStringLiteral("Tipo Cliente"),
        QStringLiteral("Coordenado"), QStringLiteral("Cód.Med.Coordenador"), QStringLiteral("Tipo Coordenador"),
        QStringLiteral("Médico Coordenador"), QStringLiteral("Data Ultimo Atendimento") };
}

// One row of text per client, in the given order, so sorting has to come first. A missing last
// visit gives an empty cell.
QList<QStringList> planilhaClientes(const QList<Linha>& linhas)
{
    QList<QStringList> out;
    out.reserve(linhas.size());
    for (const Linha& l : linhas)
        out.append({ QString::number(l.idCliente), l.cnpjCpfFormatado, l.razaoSocial, l.fantasia, l.endereco, l.cep,
            l.bairro, l.cidade, l.estado, l.telefone, QString::number(l.qtdFunc), l.contato, l.homePage, l.inscEstadual,
            l.email, l.cnaeFormatado, l.cnaeDescricao, l.setorEconomicoCodigo, l.setorEconomico, l.risco, l.grupo,
            l.obs, l.responsavel, l.nit, QString::number(l.qtdVidas), QString::number(l.idHolding), l.descHolding,
            l.tipoCliente, l.coordenado, QString::number(l.idMedicoCoordenador), l.tipoCoordenador, l.medicoCoordenador,
            data(l.dataUltimoAtendimento) });
    return out;
}

// Twelve titles, paired by position with the cells built in planilhaEmpregados.
QStringList titulosPlanilhaEmpregados()
{
    return { QStringLiteral("Nome do Empregado"), QStringLiteral("Função"), QStringLiteral("Setor"),
        QStringLiteral("Data Nasc."), QStringLiteral("Sexo"), QStringLiteral("RG"), QStringLiteral("RG-Org.Exp."),
        QStringLiteral("RG-UF"), QStringLiteral("Data Adm."), QStringLiteral("CPF"), QStringLiteral("NIT"),
        QStringLiteral("Matrícula") };
}

// Lists employees without a dismissal date. The inner joins require a matching sector and
// function, so an employee lacking either is not listed, though linhas counts him. The employee
// code settles equal names.
QList<QStringList> planilhaEmpregados(Connection& c, int idCliente)
{
    QList<QStringList> out;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT E.NOME, F.DESCRICAO AS FUNCAO, S.DESCRICAO AS SETOR, E.DATA_NASCIMENTO, E.SEXO, "
                            "E.RG, E.RG_ORGAO_EXPEDIDOR, E.RG_ESTADO, E.DATA_ADMISSAO, E.CPF, E.NIT, "
                            "E.MATRICULA_NO_EMPREGADOR FROM EMPREGADO E "
                            "JOIN CLIENTE_SETOR S ON S.CODIGO = E.CODIGO_SETOR "
                            "JOIN CLIENTE_FUNCAO F ON F.CODIGO = E.CODIGO_FUNCAO "
                            "WHERE E.ID_CLIENTE = :CLIENTE AND E.DEMITIDO IS NULL ORDER BY E.NOME, E.CODIGO"),
             { { QStringLiteral("CLIENTE"), idCliente } }))
        out.append({ texto(r, "NOME"), texto(r, "FUNCAO"), texto(r, "SETOR"),
            data(r.value(QStringLiteral("DATA_NASCIMENTO")).toDate()), texto(r, "SEXO"), texto(r, "RG"),
            texto(r, "RG_ORGAO_EXPEDIDOR"), texto(r, "RG_ESTADO"),
            data(r.value(QStringLiteral("DATA_ADMISSAO")).toDate()), texto(r, "CPF"), texto(r, "NIT"),
            texto(r, "MATRICULA_NO_EMPREGADOR") });
    return out;
}

QDateTime corte(const QDateTime& agora, int meses)
{
    return Geral::SubtraiMes(agora, meses);
}

// Works by exclusion: it gathers the clients that moved since the cut-off, then walks the active
// ones and drops those found in that set. A single movement in one of the sources is enough to
// keep a client.
QList<int> candidatosDesativacao(Connection& c, const QDateTime& limite, const QString& clienteAvulso)
{
    const zk::data::Params p { { QStringLiteral("CORTE"), limite } };
    // Clients with any of the four dates at or after the cut-off moved.
    const auto movimentados = [&](const QString& sql) {
        QSet<int> s;
        for (const QSqlRecord& r : Sql::rows(c, sql, p))
            s.insert(r.value(0).toInt());
        return s;
    };
    // Compared with the time of day: for a cut-off at 14:30, an exam recorded at 09:00 on that
    // same day does not count as movement.
    QSet<int> ficaram
        = movimentados(QStringLiteral("SELECT DISTINCT ID_CLIENTE FROM FICHA_MEDICA WHERE DATA_EXAME >= :CORTE"));
    // The cut-off loses its time here, so a recognition dated on the cut-off day itself counts.
    ficaram += movimentados(QStringLiteral(
        "SELECT DISTINCT ID_CLIENTE FROM PPRA_RECONHECIMENTO WHERE DATA_RECONHECIMENTO >= CAST(:CORTE AS DATE)"
        " AND ID_CLIENTE IS NOT NULL"));
    // The latest schedule of a client is the one with the greatest final
    // year (the greatest id among equals); its latest activity counts.
    for (const auto& [cronograma, itens] :
        { std::pair { QStringLiteral("PPRA_CRONOGRAMA_DE_ATIV"), QStringLiteral("PPRA_CRONO_DE_ATIV_ITENS") },
            std::pair { QStringLiteral("CRONOGRAMA_DE_ATIVIDADES"), QStringLiteral("CRONOGRAMA_DE_ATIV_ITENS") } })
        ficaram
            += movimentados(QStringLiteral("SELECT DISTINCT P.ID_CLIENTE FROM %1 P WHERE P.ID_CLIENTE IS NOT NULL "
                                           "AND P.ID_CRONOGRAMA = (SELECT FIRST 1 P2.ID_CRONOGRAMA FROM %1 P2 "
                                           "  WHERE P2.ID_CLIENTE = P.ID_CLIENTE ORDER BY P2.ANO_FIM DESC NULLS LAST, "
                                           "  P2.ID_CRONOGRAMA DESC) "
                                           "AND EXISTS (SELECT 1 FROM %2 I WHERE I.ID_CRONOGRAMA = P.ID_CRONOGRAMA "
                                           "  AND I.DATA_FINAL >= :CORTE)")
                                .arg(cronograma, itens));
    // The query already leaves out clients registered at or after the cut-off and those set as
    // CLIENTE_ATUAL in PARAMETROS. A client without a registration date remains a candidate.
    const QString avulso = clienteAvulso.trimmed();
    QList<int> out;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT C.ID_CLIENTE, C.RAZAO_SOCIAL FROM CLIENTE C WHERE C.ATIVO = 'S' "
                            "AND C.ID_CLIENTE > 0 "
                            "AND (C.DATA_CADASTRO IS NULL OR C.DATA_CADASTRO < :CORTE) "
                            "AND NOT EXISTS (SELECT 1 FROM PARAMETROS P WHERE P.CLIENTE_ATUAL = C.ID_CLIENTE) "
                            "ORDER BY C.RAZAO_SOCIAL, C.ID_CLIENTE"),
             p)) {
        const int id = r.value(0).toInt();
        if (ficaram.contains(id))
            continue;
        // The walk-in client is left out by trimmed name; an empty name turns this test off.
        if (!avulso.isEmpty() && r.value(1).toString().trimmed() == avulso)
            continue;
        out.append(id);
    }
    return out;
}

// Returns true once the whole list is committed, and false when continua stops it, with nothing
// changed. An empty list commits and returns true.
bool desativa(Connection& c, const QList<int>& ids, const Progresso& continua)
{
    Transaction t(c);
    int feitos = 0;
    for (const int id : ids) {
        // The test on ATIVO leaves a client that is already inactive untouched. The affected count
        // is not used, so progress counts ids handled, not rows changed.
        Sql::execAffected(c, QStringLiteral("UPDATE CLIENTE SET ATIVO = 'N' WHERE ID_CLIENTE = :ID AND ATIVO = 'S'"),
            { { QStringLiteral("ID"), id } });
        ++feitos;
        // Also asked after the last id, so a stop at that point still undoes the whole run.
        if (continua && !continua(feitos, int(ids.size()))) {
            t.rollback();
            return false;
        }
    }
    t.commit();
    return true;
}

} // namespace ListagemClientes
