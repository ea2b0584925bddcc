/*
 * Queries two access logs, TCP_IP_CONTROL for the medical records and OPERADORES_ACESSO for the
 * health plans, and lays the results out as landscape reports. Each query collects its conditions
 * and parameters side by side from the filter, joins them with AND, and turns the rows into
 * structs whose codes are already readable text. The report functions take those structs and do no
 * database access, so they print the rows in the order they are given. verificaDatas is not called
 * by the queries: a reversed period there simply matches nothing.
 */
#include "medical_record/AuditoriaAso.h"

#include "core/GeralLookups.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/ListaRegistros.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace AuditoriaAso {

namespace {

// Null and blank text both become an empty string, so later code has one "no value" case to
// handle.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Null becomes 0, the same value the filters treat as "not chosen".
int num(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

// The date conditions of a tab: from the initial day's start to the final day's end.
void datas(const QDate& ini, const QDate& fim, const QString& coluna, QStringList& conds, zk::data::Params& p)
{
    // An invalid date adds no condition, which leaves that side of the period open. With either
    // bound set, rows whose date is null drop out, because the comparison is not true for them.
    if (ini.isValid()) {
        conds << coluna + QStringLiteral(" >= :INI");
        p.insert(QStringLiteral("INI"), QDateTime(ini, QTime(0, 0)));
    }
    if (fim.isValid()) {
        conds << coluna + QStringLiteral(" < :FIM");
        // The upper bound is midnight of the following day, exclusive: a final day of 10 March
        // gives "< 11 March 00:00", which keeps an access at 23:59:59 on the 10th.
        p.insert(QStringLiteral("FIM"), QDateTime(fim.addDays(1), QTime(0, 0)));
    }
}

// Gives an empty string when there are no conditions, so the query stays valid and returns the
// whole table.
QString onde(const QStringList& conds)
{
    return conds.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
}

} // namespace

QString textoOperacao(const QString& codigo)
{
    static const QHash<QString, QString> t = {
        { QStringLiteral("ALT_FICHA_MEDICA"), QStringLiteral("ALT") },
        { QStringLiteral("INC_FICHA_MEDICA"), QStringLiteral("INC") },
        { QStringLiteral("EXC_FICHA_MEDICA"), QStringLiteral("EXC") },
        { QStringLiteral("ALT1_EMP_ORIGEM"), QStringLiteral("ALT1_EMP_ORIGEM") },
        { QStringLiteral("ALT2_EMP_DESTINO"), QStringLiteral("ALT2_EMP_DESTINO") },
        { QStringLiteral("INC_EMPREGADO"), QStringLiteral("INC_EMP") },
        { QStringLiteral("EXC_EMPREGADO"), QStringLiteral("EXC_EMP") },
    };
    // A code that is not in the table shows as "...", so the row stays visible in the audit
    // instead of looking as if it had no operation.
    return t.value(codigo.trimmed(), QStringLiteral("..."));
}

QString textoModulo(int modulo)
{
    if (modulo == 100)
        return QStringLiteral("CONV - Cad. Paciente");
    if (modulo == 200)
        return QStringLiteral("CONV - Atendimento");
    // Any other module, including the 0 that num makes of a null, gets an empty text.
    return QString();
}

QString textoTipoAcesso(int tipo)
{
    switch (tipo) {
    case 1:
        return QStringLiteral("INCLUSÃO");
    case 2:
        return QStringLiteral("ALTERAÇÃO");
    case 3:
        return QStringLiteral("EXCLUSÃO");
    default:
        return QString();
    }
}

// An empty result means the period is acceptable. Equal dates pass, and so does a period with one
// or both dates missing; `campo` is written only when there is an error.
QString verificaDatas(const QDate& inicial, const QDate& final, QString* campo)
{
    if (inicial.isValid() && final.isValid() && final < inicial) {
        if (campo)
            *campo = QStringLiteral("inicial");
        return QStringLiteral("Data Inicial maior que Data Final");
    }
    return QString();
}

QDate dataDoTexto(const QString& texto)
{
    // Keeps only what stands before the first space, so "05/03/2024 14:30" is read as a date.
    const QString t = texto.trimmed().section(QLatin1Char(' '), 0, 0);
    // The formats are tried in order and the first valid one wins. The last one picks up days and
    // months written without a leading zero, such as 5/3/2024.
    for (const char* formato : { "dd/MM/yyyy", "dd/MM/yy", "yyyy-MM-dd", "dd.MM.yyyy", "d/M/yyyy" }) {
        QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid()) {
            // Qt reads a two-digit year as 19yy, so years below 1930 are moved a century on:
            // "05/03/24" becomes 2024, while "05/03/85" stays 1985. The format test keeps a
            // four-digit 1924 unchanged.
            if (QLatin1String(formato) == QLatin1String("dd/MM/yy") && d.year() < 1930)
                d = d.addYears(100);
            return d;
        }
    }
    return QDate();
}

QVector<LinhaAso> auditoriaAso(zk::data::Connection& c, const FiltroAso& f)
{
    QStringList conds;
    zk::data::Params p;
    // Here and in the filters below, an id of 0 or less means no restriction.
    if (f.idUsuario > 0) {
        conds << QStringLiteral("T.ID_USUARIO = :U");
        p.insert(QStringLiteral("U"), f.idUsuario);
    }
    datas(f.inicial, f.final, QStringLiteral("T.DATA_ACESSO"), conds, p);
    if (f.idFicha > 0) {
        conds << QStringLiteral("T.ID_FICHA_MEDICA = :F");
        p.insert(QStringLiteral("F"), f.idFicha);
    }
    if (f.idCliente > 0) {
        conds << QStringLiteral("T.ID_CLIENTE = :C");
        p.insert(QStringLiteral("C"), f.idCliente);
    }
    // The names and the missing employee id come from subqueries instead of joins, so an access
    // whose operator or record no longer exists is still listed. FIRST 1 holds each subquery to
    // the single value it may return. COALESCE looks in FICHA_MEDICA only when the log row has no
    // employee id.
    const QString sql = QStringLiteral(
        "SELECT T.ID_FICHA_MEDICA, T.TCP_IP, T.ID_USUARIO, T.DATA_ACESSO, T.HORA_ACESSO, T.ID_CLIENTE, T.DADOS1, "
        "T.DADOS2, T.TIPO_EXAME, T.TIPO_ACESSO, COALESCE(T.ID_EMPREGADO, (SELECT FIRST 1 F.ID_EMPREGADO FROM "
        "FICHA_MEDICA F WHERE F.ID_CLIENTE = T.ID_CLIENTE AND F.ID_FICHA = T.ID_FICHA_MEDICA)), "
        "(SELECT FIRST 1 O.NOME FROM OPERADORES O WHERE O.ID_USUARIO = T.ID_USUARIO) FROM TCP_IP_CONTROL T");
    QVector<LinhaAso> r;
    for (const QSqlRecord& q : Sql::rows(c, sql + onde(conds), p)) {
        LinhaAso l;
        // The fields are read by position: a column added in the middle of the SELECT shifts all
        // the numbers after it.
        l.idFicha = num(q.value(0));
        l.tcpIp = txt(q.value(1));
        l.idUsuario = num(q.value(2));
        l.dataAcesso = q.value(3).isNull() ? QDate() : q.value(3).toDateTime().date();
        l.horaAcesso = txt(q.value(4));
        l.idCliente = num(q.value(5));
        l.nomeCliente = txt(q.value(6));
        l.nomeEmpregado = txt(q.value(7));
        l.tipoExame = txt(q.value(8));
        l.tipoAcesso = textoOperacao(txt(q.value(9)));
        l.idEmpregado = num(q.value(10));
        l.nomeUsuario = txt(q.value(11));
        r.push_back(l);
    }
    // Sorts by day, then by the hour as text, then by the translated operation, so "ALT" comes
    // before "EXC" and "INC". Rows without a date come first, as an invalid QDate compares below
    // any valid one.
    std::stable_sort(r.begin(), r.end(), [](const LinhaAso& a, const LinhaAso& b) {
        return std::tie(a.dataAcesso, a.horaAcesso, a.tipoAcesso) < std::tie(b.dataAcesso, b.horaAcesso, b.tipoAcesso);
    });
    return r;
}

QVector<LinhaConvenio> auditoriaConvenios(zk::data::Connection& c, const FiltroConvenios& f)
{
    QStringList conds;
    zk::data::Params p;
    if (f.idOperador > 0) {
        conds << QStringLiteral("A.ID_OPERADOR = :U");
        p.insert(QStringLiteral("U"), f.idOperador);
    }
    datas(f.inicial, f.final, QStringLiteral("A.ID_DATA_HORA"), conds, p);
    if (!f.paciente.trimmed().isEmpty()) {
        // Searches the name kept in the log row, while the list shows the one now in
        // CONVENIOS_PACIENTE. A patient renamed since is therefore found by the logged name and
        // shown under the current one.
        conds << QStringLiteral("UPPER(A.DADOS_NOME_PACIENTE COLLATE WIN_PTBR) LIKE :P ESCAPE '\\'");
        QString t = f.paciente.toUpper();
        // Makes % and _ in the typed name count as plain characters. The backslash must be doubled
        // first, or the ones added for the other two would be doubled as well: "A_B" becomes
        // "A\_B" and is searched as "%A\_B%".
        t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        p.insert(QStringLiteral("P"), QLatin1Char('%') + t + QLatin1Char('%'));
    }
    // Values other than the two known modules are ignored, so they list every module.
    if (f.modulo == 100 || f.modulo == 200) {
        conds << QStringLiteral("A.ID_MODULO = :M");
        p.insert(QStringLiteral("M"), f.modulo);
    }
    const QString sql = QStringLiteral(
        "SELECT A.ID_OPERADOR, A.ID_MODULO, A.ID_DATA_HORA, A.ID_TIPO_ACESSO, A.DADOS_ID_PACIENTE, "
        "A.DADOS_MAEPACIENTE, A.DADOS_DATA_NASC, A.DADOS_ID_CONVENIO, A.DADOS_DT_REALIZACAO, A.DADOS_NUMERO_GUIA, "
        "A.DADOS_QTD_EXAMES, A.DADOS_EXAMES, A.DADOSANT_NOMEPACIENTE, A.DADOSANT_MAEPACIENTE, A.DADOSANT_DATA_NASC, "
        "A.DADOSANT_EXAMES, A.DADOSANT_NUMERO_GUIA, A.DADOSANT_QTD_EXAMES, "
        "(SELECT FIRST 1 O.NOME FROM OPERADORES O WHERE O.ID_USUARIO = A.ID_OPERADOR), "
        "(SELECT FIRST 1 P.NOME_PACIENTE FROM CONVENIOS_PACIENTE P WHERE P.ID_PACIENTE = A.DADOS_ID_PACIENTE), "
        "(SELECT FIRST 1 V.RAZAO_SOCIAL FROM CONVENIOS V WHERE V.ID_EMPRESA = 1 AND V.ID_CONVENIO = "
        "A.DADOS_ID_CONVENIO) FROM OPERADORES_ACESSO A");
    QVector<LinhaConvenio> r;
    // ID_ACESSO settles the order of accesses with the same timestamp, and the stable sort below
    // preserves it.
    for (const QSqlRecord& q :
        Sql::rows(c, sql + onde(conds) + QStringLiteral(" ORDER BY A.ID_DATA_HORA, A.ID_ACESSO"), p)) {
        LinhaConvenio l;
        l.idOperador = num(q.value(0));
        l.modulo = textoModulo(num(q.value(1)));
        l.dataHora = q.value(2).isNull() ? QDateTime() : q.value(2).toDateTime();
        // Formatted once here for the report, while `dataHora` keeps the real value for sorting.
        l.dataHoraTexto = l.dataHora.isValid() ? l.dataHora.toString(QStringLiteral("dd/MM/yy hh:mm:ss")) : QString();
        l.tipoAcesso = textoTipoAcesso(num(q.value(3)));
        l.idPaciente = num(q.value(4));
        l.mae = txt(q.value(5));
        // The log holds these dates as text in several notations; one that cannot be read becomes
        // an invalid date and prints as an empty cell.
        l.nascimento = dataDoTexto(txt(q.value(6)));
        l.realizacao = dataDoTexto(txt(q.value(8)));
        l.numeroGuia = num(q.value(9));
        l.qtdExames = num(q.value(10));
        l.exames = txt(q.value(11));
        l.nomePacienteAnterior = txt(q.value(12));
        l.maeAnterior = txt(q.value(13));
        l.nascimentoAnterior = txt(q.value(14));
        l.examesAnteriores = txt(q.value(15));
        l.numeroGuiaAnterior = num(q.value(16));
        l.qtdExamesAnterior = num(q.value(17));
        l.nomeOperador = txt(q.value(18));
        l.nomePaciente = txt(q.value(19));
        l.convenio = txt(q.value(20));
        r.push_back(l);
    }
    // Time order, whatever the text of the timestamp.
    std::stable_sort(
        r.begin(), r.end(), [](const LinhaConvenio& a, const LinhaConvenio& b) { return a.dataHora < b.dataHora; });
    return r;
}

namespace {

QString textoData(const QDate& d, const char* formato = "dd/MM/yyyy")
{
    return d.isValid() ? d.toString(QString::fromLatin1(formato)) : QString();
}

// A landscape list with every field a column under its title.
zk::report::PreparedReport paisagem(const QString& titulo, std::shared_ptr<zk::report::MemoryTable> t,
    const QStringList& campos, const QStringList& titulos)
{
    QVector<zk::report::ColunaLista> colunas;
    // Pairs title and field by position, so `titulos` needs at least as many entries as `campos`;
    // a shorter list would be read past its end.
    for (int i = 0; i < campos.size(); ++i)
        colunas.push_back({ titulos[i], campos[i] });
    zk::report::OpcoesLista o;
    o.paisagem = true;
    return zk::report::listaRegistros(titulo, std::move(t), colunas, o);
}

} // namespace

zk::report::PreparedReport relatorioAso(const QVector<LinhaAso>& linhas)
{
    // The field names, the values in appendRow and the titles are three parallel lists of 11. A
    // new column must go into the same place in all three, or values appear under the wrong
    // heading.
    const QStringList campos = { QStringLiteral("IDFICHA"), QStringLiteral("ID_CLIENTE"), QStringLiteral("NOMEUSUARIO"),
        QStringLiteral("DATA_ACESSO"), QStringLiteral("HORA_ACESSO"), QStringLiteral("TIPOACESSO"),
        QStringLiteral("TCPIP"), QStringLiteral("ID_EMPREGADO"), QStringLiteral("NOMECLI"), QStringLiteral("NOMEEMP"),
        QStringLiteral("TIPOEXAME") };
    auto t = std::make_shared<zk::report::MemoryTable>(campos);
    for (const LinhaAso& l : linhas)
        t->appendRow({ l.idFicha, l.idCliente, l.nomeUsuario, textoData(l.dataAcesso), l.horaAcesso, l.tipoAcesso,
            l.tcpIp, l.idEmpregado, l.nomeCliente, l.nomeEmpregado, l.tipoExame });
    const QStringList titulos = { QStringLiteral("Cod.Ficha"), QStringLiteral("Cod.Cli"), QStringLiteral("Usuário"),
        QStringLiteral("Dt.Acesso"), QStringLiteral("Hr.Acesso"), QStringLiteral("Operação"), QStringLiteral("TCP_IP"),
        QStringLiteral("Cod.Emp."), QStringLiteral("Razão Social"), QStringLiteral("Nome"),
        QStringLiteral("Tipo Exame") };
    return paisagem(QStringLiteral("RELATÓRIO DE AUDITORIA DO ASO"), t, campos, titulos);
}

zk::report::PreparedReport relatorioConvenios(const QVector<LinhaConvenio>& linhas)
{
    // The same three-list rule applies here. Despite their names, IDNOMEOPERADOR, IDMODULO and
    // IDTIPOACESSO carry the readable texts, not the codes.
    const QStringList campos
        = { QStringLiteral("IDNOMEOPERADOR"), QStringLiteral("DADOS_DATA_REALIZACAO"), QStringLiteral("IDMODULO"),
              QStringLiteral("IDPACIENTE"), QStringLiteral("IDNOMEPACIENTE"), QStringLiteral("IDDATAHORA"),
              QStringLiteral("IDTIPOACESSO"), QStringLiteral("DADOS_EXAMES"), QStringLiteral("DADOS_NOME_CONVENIO"),
              QStringLiteral("DADOS_NUMERO_GUIA"), QStringLiteral("DADOS_QTD_EXAMES") };
    auto t = std::make_shared<zk::report::MemoryTable>(campos);
    // Only the current values are printed; the "Anterior" fields that the query also fills are not
    // part of this report.
    for (const LinhaConvenio& l : linhas)
        t->appendRow({ l.nomeOperador, textoData(l.realizacao, "dd.MM.yy"), l.modulo, l.idPaciente, l.nomePaciente,
            l.dataHoraTexto, l.tipoAcesso, l.exames, l.convenio, l.numeroGuia, l.qtdExames });
    const QStringList titulos = { QStringLiteral("Operador"), QStringLiteral("Dt.Realização"), QStringLiteral("Módulo"),
        QStringLiteral("Cód."), QStringLiteral("Nome Paciente"), QStringLiteral("Acesso"), QStringLiteral("Tipo"),
        QStringLiteral("Exames Solic."), QStringLiteral("Convênio"), QStringLiteral("Nr.Guia"),
        QStringLiteral("Qtd.Exames") };
    return paisagem(QStringLiteral("RELATÓRIO DE AUDITORIA DOS CONVÊNIOS"), t, campos, titulos);
}

} // namespace AuditoriaAso
