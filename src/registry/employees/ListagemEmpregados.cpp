/*
 * Builds and runs the SQL of the employee listings, for one client or across clients, and copies
 * each record into a plain row for the reports. Small helpers append a condition to the shared
 * list w and bind its value in p under the same name; the listing functions then join w with AND.
 * The conditions name tables by alias (E for EMPREGADO, C for CLIENTE), so a statement that uses a
 * helper has to declare the alias that helper writes. Sorting is left to ORDER BY except in the
 * birthday listing, whose order depends on the chosen range and is made in memory. The last
 * functions format single report values and need no listing to have run.
 */
#include "registry/employees/ListagemEmpregados.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

namespace ListagemEmpregados {

namespace {

using zk::data::Params;
namespace Sql = zk::data::Sql;

const QChar kAspas = u'"';

// NULL becomes an empty string, and so does a column name absent from the SELECT: a misspelt name
// shows up as blank data, not as an error.
QString texto(const QSqlRecord& r, const char* campo)
{
    return r.value(QString::fromLatin1(campo)).toString();
}

// NULL gives an invalid QDate, which dataDemissao() tests for with isValid(). Going through
// QDateTime drops the time of a timestamp column.
QDate data(const QSqlRecord& r, const char* campo)
{
    const QVariant v = r.value(QString::fromLatin1(campo));
    return v.isNull() ? QDate() : v.toDateTime().date();
}

// NULL reads as 0, so a row cannot tell a missing code or folder from a stored zero.
int inteiro(const QSqlRecord& r, const char* campo)
{
    return r.value(QString::fromLatin1(campo)).toInt();
}

// Appends "<coluna> IN (:P0, :P1, ...)" with every code bound.
QString emLista(const QString& coluna, const QVector<int>& codigos, const QString& prefixo, Params& p)
{
    // Prefix ZK_SETOR with codes 4 and 9 gives "IN (:ZK_SETOR0, :ZK_SETOR1)" and binds 4 and 9
    // under those names. Two lists in one statement need different prefixes, or their parameter
    // names would collide. An empty list would give "IN ()", which is not valid SQL, so escolha()
    // returns before calling with one.
    QStringList nomes;
    for (int i = 0; i < codigos.size(); ++i) {
        const QString n = prefixo + QString::number(i);
        p.insert(n, codigos.at(i));
        nomes << u':' + n;
    }
    return coluna + QStringLiteral(" IN (") + nomes.join(QStringLiteral(", ")) + u')';
}

void status(Status s, QStringList& w)
{
    switch (s) {
    case Ativos:
        w << QStringLiteral("E.DEMITIDO IS NULL");
        break;
    case Demitidos:
        w << QStringLiteral("E.DEMITIDO IS NOT NULL");
        break;
    case Readmitidos:
        w << QStringLiteral("E.READMITIDO = 'S'");
        break;
    case Transferidos:
        w << QStringLiteral("E.TRANSF = 'S'");
        break;
    case TodosStatus:
        break;
    }
}

void sexo(Sexo s, QStringList& w)
{
    if (s == Masculino)
        w << QStringLiteral("E.SEXO = 'M'");
    else if (s == Feminino)
        w << QStringLiteral("E.SEXO = 'F'");
}

// Both bounds are inclusive. Once the filter is on, an employee with a NULL folder number matches
// neither comparison and drops out, even with the range 0 upwards.
void pastas(const Filtros& f, QStringList& w, Params& p)
{
    if (!f.filtrarPastas)
        return;
    // BIGINT: an upper bound past the column's range is still a bound.
    w << QStringLiteral("E.NR_PASTA >= CAST(:ZK_PASTA1 AS BIGINT)");
    p.insert(QStringLiteral("ZK_PASTA1"), f.pasta1);
    // Only the exact value 9999999999 opens the range upwards. The initial 999999999 is one digit
    // shorter and is applied as a real limit.
    if (f.pasta2 != kSemPastaFinal) {
        w << QStringLiteral("E.NR_PASTA <= CAST(:ZK_PASTA2 AS BIGINT)");
        p.insert(QStringLiteral("ZK_PASTA2"), f.pasta2);
    }
}

// An empty list means no restriction. The flag varios is not looked at here: valida() has already
// refused "several" with nothing chosen, so in linhas() an empty list can only mean all.
void escolha(const Escolha& e, const QString& coluna, const QString& prefixo, QStringList& w, Params& p)
{
    if (e.codigos.isEmpty())
        return;
    w << emLista(coluna, e.codigos, prefixo, p);
}

// COALESCE and TRIM make NULL, an empty string and a string of blanks count alike as "without
// value", so the two choices split the employees with no one left over. The column goes into the
// SQL as text and therefore has to be a fixed name, not input.
void presenca(Presenca pr, const QString& coluna, QStringList& w)
{
    if (pr == ComValor)
        w << QStringLiteral("TRIM(COALESCE(%1, '')) <> ''").arg(coluna);
    else if (pr == SemValor)
        w << QStringLiteral("TRIM(COALESCE(%1, '')) = ''").arg(coluna);
}

// The latest record of employee E: by exam date, the last written on a tie.
const QString kUltimaFicha
    = QStringLiteral("(SELECT FIRST 1 FU.ID_FICHA FROM FICHA_MEDICA FU WHERE FU.ID_CLIENTE = E.ID_CLIENTE "
                     "AND FU.ID_EMPREGADO = E.CODIGO ORDER BY FU.DATA_EXAME DESC, FU.ID_FICHA DESC)");

// Throws and so does not return: the first check that fails ends the caller, and the order of the
// checks decides which message the operator sees.
void falha(const QString& mensagem, const QString& campo = {})
{
    throw zk::ValidationError(mensagem, campo);
}

} // namespace

QString semFicha()
{
    return QStringLiteral("S E M  F I C H A");
}

void valida(const FiltroCliente& f)
{
    if (f.periodoAtivo && (!f.dataInicial.isValid() || !f.dataFinal.isValid()))
        falha(QStringLiteral(
                  "Data Inválidas ou Inexistentes. Favor preencher todas as datas ou desmarque Periodo Ativo."),
            QStringLiteral("edtDataInicial"));
    // Equal bounds pass and select a single folder. The open upper bound passes too for any lower
    // bound up to 9999999999, as it is compared like a normal number.
    if (f.comum.filtrarPastas && f.comum.pasta2 < f.comum.pasta1)
        falha(QStringLiteral("Pasta final menor que pasta inicial."), QStringLiteral("edtPasta2"));
    // Both dates are known to be valid by now, because the first check has thrown otherwise. Equal
    // dates pass and mean a period of one day.
    if (f.periodoAtivo && f.dataFinal < f.dataInicial)
        falha(QStringLiteral("Data Inicial maior que Data Final"), QStringLiteral("edtDataInicial"));
    if (f.filtrarFicha && CondicoesFicha::vazio(f.ficha))
        falha(QStringLiteral("Você selecionou ") + kAspas + QStringLiteral("filtrar dados da Ficha Médica") + kAspas
                + QStringLiteral("\nno entanto o filtro não foi realizado."),
            QStringLiteral("bbConfFicha"));
    // Without this check an empty selection would reach escolha() and list every sector, the
    // opposite of what was marked. The next check does the same for functions.
    if (f.setores.varios && f.setores.codigos.isEmpty())
        falha(QStringLiteral("A opção de setores ") + kAspas + QStringLiteral("Mais de um...") + kAspas
                + QStringLiteral(" foi marcada, porém não foi selecionado nenhum Setor."),
            QStringLiteral("bbSelSetor"));
    if (f.funcoes.varios && f.funcoes.codigos.isEmpty())
        falha(QStringLiteral("A opção de setores ") + kAspas + QStringLiteral("Mais de uma...") + kAspas
                + QStringLiteral(" foi marcada, porém não foi selecionado nenhuma Função."),
            QStringLiteral("bbSelFuncao"));
}

// Runs the checks, collects the conditions in w and p, adds the latest-exam columns on request and
// maps the records in the order SQL returns them. All conditions have to be added before the
// statement text is put together, since w is joined there.
std::vector<Linha> linhas(Connection& c, const FiltroCliente& f)
{
    valida(f);
    Params p { { QStringLiteral("ZK_CLIENTE"), f.idCliente } };
    // The client condition is there from the start, so the WHERE is not empty even when no filter
    // is set.
    QStringList w { QStringLiteral("E.ID_CLIENTE = :ZK_CLIENTE") };
    if (f.comum.admissaoNula)
        w << QStringLiteral("E.DATA_ADMISSAO IS NULL");
    status(f.comum.status, w);
    presenca(f.cpf, QStringLiteral("E.CPF"), w);
    presenca(f.matricula, QStringLiteral("E.MATRICULA_NO_EMPREGADOR"), w);
    escolha(f.setores, QStringLiteral("E.CODIGO_SETOR"), QStringLiteral("ZK_SETOR"), w, p);
    escolha(f.funcoes, QStringLiteral("E.CODIGO_FUNCAO"), QStringLiteral("ZK_FUNCAO"), w, p);
    sexo(f.comum.sexo, w);
    if (f.periodoAtivo) {
        // Employed at some time of the period.
        w << QStringLiteral("E.DATA_ADMISSAO < :ZK_FIM_EXCL "
                            "AND (E.DATA_DEMISSAO IS NULL OR E.DATA_DEMISSAO >= :ZK_INICIO)");
        // The start is bound as midnight and compared with >=, so a dismissal on the first day of
        // the period still counts as employed in it.
        p.insert(QStringLiteral("ZK_INICIO"), QDateTime(f.dataInicial, QTime(0, 0)));
        // The end is exclusive. A period up to 31 March binds 1 April 00:00, so an admission at
        // any hour of 31 March is inside. A NULL admission date does not satisfy the comparison,
        // which leaves that employee out of a period listing.
        p.insert(QStringLiteral("ZK_FIM_EXCL"), QDateTime(f.dataFinal.addDays(1), QTime(0, 0)));
    }
    pastas(f.comum, w, p);
    QString ficha;
    const bool comFicha = f.filtrarFicha && !CondicoesFicha::vazio(f.ficha);
    if (comFicha) {
        // The alias passed here has to be the one declared in the EXISTS below, and the clause
        // shares p with the other filters.
        ficha = CondicoesFicha::clausula(f.ficha, QStringLiteral("FF"), p);
        // Pinning FF to the latest record means the conditions are tested on that one alone: an
        // older record that meets them does not bring the employee in. Someone without records has
        // no ID to compare with and is left out.
        w << QStringLiteral("EXISTS (SELECT 1 FROM FICHA_MEDICA FF WHERE FF.ID_FICHA = ") + kUltimaFicha
                + QStringLiteral(" AND ") + ficha + u')';
    }
    QString ordem;
    // The sector and function listings start with the description they group by and ignore
    // f.ordem. Every order ends in E.CODIGO, so employees with the same name keep a fixed sequence
    // between runs.
    switch (f.tipo) {
    case PorSetor:
        ordem = QStringLiteral("S.DESCRICAO, F.DESCRICAO, E.NOME, E.CODIGO");
        break;
    case PorFuncao:
        ordem = QStringLiteral("F.DESCRICAO, E.NOME, E.CODIGO");
        break;
    case Sintetico:
    case Analitico:
        ordem = f.ordem == OrdemCodigo ? QStringLiteral("E.CODIGO")
            : f.ordem == OrdemPasta    ? QStringLiteral("E.NR_PASTA, E.NOME, E.CODIGO")
                                       : QStringLiteral("E.NOME, E.CODIGO");
        break;
    }
    // One flag governs three places that have to change together: these columns, the join that
    // supplies them and the reading of U_ID, U_TIPO and U_DATA in the loop.
    const QString ultimo = f.mostrarUltimoExame
        ? QStringLiteral(", U.ID_FICHA AS U_ID, U.TIPO_EXAME AS U_TIPO, U.DATA_EXAME AS U_DATA")
        : QString();
    // A LEFT JOIN, so that an employee without records stays in the listing with NULL in the U_
    // columns.
    const QString juntaUltimo = f.mostrarUltimoExame
        ? QStringLiteral(" LEFT JOIN FICHA_MEDICA U ON U.ID_FICHA = ") + kUltimaFicha
        : QString();
    // The inner joins keep only employees whose function and sector codes both exist in their
    // tables. The statements across clients use LEFT JOIN for these two and leave the descriptions
    // blank instead.
    const QString sql
        = QStringLiteral(
              "SELECT E.ID_CLIENTE, E.CODIGO, E.NOME, E.CODIGO_SETOR, E.CODIGO_FUNCAO, E.RG, E.RG_ORGAO_EXPEDIDOR, "
              "E.RG_ESTADO, E.CPF, E.MATRICULA_NO_EMPREGADOR, E.NIT, E.SEXO, E.DATA_DEMISSAO, E.DATA_ADMISSAO, "
              "E.DEMITIDO, E.NR_PASTA, E.DATA_NASCIMENTO, F.DESCRICAO AS DESC_FUNCAO, S.DESCRICAO AS DESC_SETOR")
        + ultimo
        + QStringLiteral(" FROM EMPREGADO E JOIN CLIENTE_FUNCAO F ON F.CODIGO = E.CODIGO_FUNCAO "
                         "JOIN CLIENTE_SETOR S ON S.CODIGO = E.CODIGO_SETOR")
        + juntaUltimo + QStringLiteral(" WHERE ") + w.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY ")
        + ordem;
    std::vector<Linha> out;
    for (const QSqlRecord& r : Sql::rows(c, sql, p)) {
        Linha l;
        l.idCliente = inteiro(r, "ID_CLIENTE");
        l.codigo = inteiro(r, "CODIGO");
        l.nome = texto(r, "NOME");
        l.codigoSetor = inteiro(r, "CODIGO_SETOR");
        l.codigoFuncao = inteiro(r, "CODIGO_FUNCAO");
        l.descSetor = texto(r, "DESC_SETOR");
        l.descFuncao = texto(r, "DESC_FUNCAO");
        l.demitido = texto(r, "DEMITIDO");
        l.cpf = texto(r, "CPF");
        l.matricula = texto(r, "MATRICULA_NO_EMPREGADOR");
        l.nit = texto(r, "NIT");
        l.rg = texto(r, "RG");
        l.rgOrgao = texto(r, "RG_ORGAO_EXPEDIDOR");
        l.rgEstado = texto(r, "RG_ESTADO");
        l.sexo = texto(r, "SEXO");
        l.nrPasta = inteiro(r, "NR_PASTA");
        l.nascimento = data(r, "DATA_NASCIMENTO");
        l.admissao = data(r, "DATA_ADMISSAO");
        l.demissao = data(r, "DATA_DEMISSAO");
        if (f.mostrarUltimoExame) {
            // The ID is tested rather than the date: a NULL ID means the join found no record,
            // while a record may exist and have no date.
            if (r.value(QStringLiteral("U_ID")).isNull()) {
                l.ultimoExame = semFicha();
            } else {
                // Trimmed once for both uses, since padding around the code would make the
                // comparison with "4" below fail.
                const QString tipo = texto(r, "U_TIPO").trimmed();
                l.ultimoExame = Geral::RetornaDescExame(tipo);
                l.dataUltimoExame = data(r, "U_DATA");
                // For type "4" the exam date replaces the DATA_DEMISSAO read above, even when one
                // was stored. This happens only when the latest exam is shown, and dataDemissao()
                // still returns the date only for DEMITIDO "S".
                if (tipo == QLatin1String("4"))
                    l.demissao = l.dataUltimoExame;
            }
        }
        out.push_back(std::move(l));
    }
    return out;
}

// Across clients -------------------------------------------------------------

namespace {

// The conditions of the total of lives and of the birthday listings.
void condicoesClientes(const FiltroClientes& f, QStringList& w, Params& p, bool comSexoEPastas)
{
    // This condition names C, so whoever sets holding has to join CLIENTE under that alias.
    if (f.holding) {
        w << QStringLiteral("C.ID_HOLDING = :ZK_HOLDING AND C.ATIVO = 'S'");
        p.insert(QStringLiteral("ZK_HOLDING"), f.idHolding);
    }
    // Sector and function are applied only inside a chosen client; with all clients selected,
    // values left in f.setor and f.funcao have no effect.
    if (f.idCliente > 0) {
        w << QStringLiteral("E.ID_CLIENTE = :ZK_CLIENTE");
        p.insert(QStringLiteral("ZK_CLIENTE"), f.idCliente);
        if (f.setor > 0) {
            w << QStringLiteral("E.CODIGO_SETOR = :ZK_SETOR");
            p.insert(QStringLiteral("ZK_SETOR"), f.setor);
        }
        if (f.funcao > 0) {
            w << QStringLiteral("E.CODIGO_FUNCAO = :ZK_FUNCAO");
            p.insert(QStringLiteral("ZK_FUNCAO"), f.funcao);
        }
    } else {
        // Besides leaving out ids of zero or less, this keeps w from being empty: totalVidas()
        // passes in an empty list and always writes WHERE.
        w << QStringLiteral("E.ID_CLIENTE > 0");
    }
    status(f.comum.status, w);
    if (f.comum.admissaoNula)
        w << QStringLiteral("E.DATA_ADMISSAO IS NULL");
    if (f.idAvulso > 0) {
        w << QStringLiteral("E.ID_CLIENTE <> :ZK_AVULSO");
        p.insert(QStringLiteral("ZK_AVULSO"), f.idAvulso);
    }
    // The total of lives passes false and so counts both sexes and all folders, whatever is set in
    // f.comum.
    if (comSexoEPastas) {
        sexo(f.comum.sexo, w);
        pastas(f.comum, w, p);
    }
}

// Makes month and day one number that sorts in calendar order: 15 March is 315, 2 December is
// 1202. The numbers have gaps between months, so they serve for comparing, not for counting days.
// The SQL expression in aniversariantes() uses the same formula and has to stay equal to it.
int mmdd(int mes, int dia)
{
    return mes * 100 + dia;
}

} // namespace

// CLIENTE is joined only for a holding, the one case in which a condition refers to C.
int totalVidas(Connection& c, const FiltroClientes& f)
{
    Params p;
    QStringList w;
    condicoesClientes(f, w, p, false);
    const QString junta = f.holding ? QStringLiteral(" JOIN CLIENTE C ON C.ID_CLIENTE = E.ID_CLIENTE") : QString();
    return Sql::value(c,
        QStringLiteral("SELECT COUNT(*) FROM EMPREGADO E") + junta + QStringLiteral(" WHERE ")
            + w.join(QStringLiteral(" AND ")),
        p)
        .toInt();
}

// Selects by month and day in SQL, builds the rows while reporting progress, then sorts them in
// memory. Progress therefore reaches 100 before the sort, and a cancelled run returns without
// sorting.
ResultadoAniversarios aniversariantes(
    Connection& c, const FiltroClientes& f, const Aniversarios& a, const Progresso& progresso)
{
    if (f.comum.filtrarPastas && f.comum.pasta2 < f.comum.pasta1)
        falha(QStringLiteral("Pasta final menor que pasta inicial."), QStringLiteral("edtPasta2"));
    Params p;
    // Leaves out employees without a birth date, so the sort key further down has a month and a
    // day to work with.
    QStringList w { QStringLiteral("E.DATA_NASCIMENTO IS NOT NULL") };
    condicoesClientes(f, w, p, true);
    const QString dia
        = QStringLiteral("EXTRACT(MONTH FROM E.DATA_NASCIMENTO) * 100 + EXTRACT(DAY FROM E.DATA_NASCIMENTO)");
    // 15 December to 15 January gives 1215 and 115. As 1215 is greater, the OR form is chosen: it
    // takes 1220 and 110 and leaves out 600. A range from 301 to 331 uses BETWEEN, which includes
    // both ends. Neither number matters for a month listing.
    const int ini = mmdd(a.mesIni, a.diaIni), fim = mmdd(a.mesFim, a.diaFim);
    if (a.mes > 0) {
        w << QStringLiteral("EXTRACT(MONTH FROM E.DATA_NASCIMENTO) = :ZK_MES");
        p.insert(QStringLiteral("ZK_MES"), a.mes);
    } else {
        // A range whose start is later in the year than its end wraps around the year end.
        w << (ini <= fim ? QStringLiteral("%1 BETWEEN :ZK_INI AND :ZK_FIM")
                         : QStringLiteral("(%1 >= :ZK_INI OR %1 <= :ZK_FIM)"))
                 .arg(dia);
        p.insert(QStringLiteral("ZK_INI"), ini);
        p.insert(QStringLiteral("ZK_FIM"), fim);
    }
    const QString sql
        = QStringLiteral(
              "SELECT E.ID_CLIENTE, C.RAZAO_SOCIAL, E.CODIGO, E.NOME, E.CODIGO_SETOR, S.DESCRICAO AS DESC_SETOR, "
              "E.CODIGO_FUNCAO, F.DESCRICAO AS DESC_FUNCAO, E.NR_PASTA, E.DATA_NASCIMENTO, E.TELEFONE, E.ENDERECO, "
              "E.BAIRRO, E.ESTADO, E.CEP, CID.NOME AS NOME_CIDADE FROM EMPREGADO E "
              "JOIN CLIENTE C ON C.ID_CLIENTE = E.ID_CLIENTE "
              "LEFT JOIN CLIENTE_SETOR S ON S.CODIGO = E.CODIGO_SETOR "
              "LEFT JOIN CLIENTE_FUNCAO F ON F.CODIGO = E.CODIGO_FUNCAO "
              "LEFT JOIN CIDADES CID ON CID.ID_CIDADE = E.CIDADE AND CID.ESTADO = E.ESTADO WHERE ")
        + w.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY E.NOME");
    // The records are held in a vector because the total is needed for the percentage before the
    // first row is handled.
    const std::vector<QSqlRecord> rs = Sql::rows(c, sql, p);
    ResultadoAniversarios res;
    const int total = int(rs.size());
    int feitos = 0;
    for (const QSqlRecord& r : rs) {
        Aniversariante x;
        x.idCliente = inteiro(r, "ID_CLIENTE");
        x.descCliente = texto(r, "RAZAO_SOCIAL");
        x.idEmpregado = inteiro(r, "CODIGO");
        x.nome = texto(r, "NOME");
        x.idSetor = inteiro(r, "CODIGO_SETOR");
        x.descSetor = texto(r, "DESC_SETOR");
        x.idFuncao = inteiro(r, "CODIGO_FUNCAO");
        x.descFuncao = texto(r, "DESC_FUNCAO");
        x.idPasta = inteiro(r, "NR_PASTA");
        x.dataAniv = data(r, "DATA_NASCIMENTO");
        // Holds day and month despite its name: 7 March gives "07/03".
        x.mesAnoAniv = x.dataAniv.toString(QStringLiteral("dd/MM"));
        x.telefone = texto(r, "TELEFONE");
        const QString cep = texto(r, "CEP");
        // The CEP is cut by position, so 01234567 becomes "01234-567"; an empty one leaves just
        // the hyphen. Blank address parts keep their separators, as trimmed() removes only
        // whitespace at the outer ends.
        x.endereco = (texto(r, "ENDERECO") + u'-' + texto(r, "BAIRRO") + u'-' + texto(r, "NOME_CIDADE") + u'-'
                         + texto(r, "ESTADO"))
                         .trimmed()
            + QStringLiteral(", CEP: ") + cep.left(5) + u'-' + cep.mid(5, 3);
        res.linhas.push_back(std::move(x));
        ++feitos;
        // An empty callback is skipped. The division cannot be by zero, since the loop body runs
        // only when there is a row. Of 3 rows the shares are 33, 66 and 100. On cancel the rows
        // built so far are dropped, so the caller gets an empty list with the flag set, not a
        // partial one.
        if (progresso && !progresso(feitos * 100 / total)) {
            res.cancelado = true;
            res.linhas.clear();
            return res;
        }
    }
    // From the range's start (the month's first day for a month listing).
    const int inicio = a.mes > 0 ? mmdd(a.mes, 1) : ini;
    // Measures how far a birthday lies after the start of the range. From 1215, 20 December gives
    // 1220 - 1215 = 5 and 10 January gives 110 + 1300 - 1215 = 195, so January follows December.
    // The 1300 works because it is above 1231, the largest value mmdd() gives for a date. In a
    // month listing nothing wraps.
    const auto chave = [inicio](const Aniversariante& x) {
        const int v = mmdd(x.dataAniv.month(), x.dataAniv.day());
        return v >= inicio ? v - inicio : v + 1300 - inicio;
    };
    // Client names are compared by plain QString order, not by locale rules. Rows equal in every
    // key keep the order of the query.
    std::stable_sort(res.linhas.begin(), res.linhas.end(), [&](const Aniversariante& l, const Aniversariante& r) {
        if (l.descCliente != r.descCliente)
            return l.descCliente < r.descCliente;
        // Keeps two clients with the same name in separate blocks; without it their employees
        // would mix by birthday.
        if (l.idCliente != r.idCliente)
            return l.idCliente < r.idCliente;
        const int kl = chave(l), kr = chave(r);
        if (kl != kr)
            return kl < kr;
        return l.nome < r.nome;
    });
    return res;
}

// Lists employees of active clients only, whatever the holding setting, and shares its conditions
// with the birthday listing, sex and folders included.
std::vector<Linha> linhasClientes(Connection& c, const FiltroClientes& f, TipoClientes tipo, bool naoAgrupar)
{
    Params p;
    QStringList w { QStringLiteral("C.ATIVO = 'S'") };
    condicoesClientes(f, w, p, true);
    QString ordem;
    switch (tipo) {
    case CliPorSetor:
        ordem = QStringLiteral("C.RAZAO_SOCIAL, C.ID_CLIENTE, S.DESCRICAO, E.NOME, E.CODIGO");
        break;
    case CliPorFuncao:
        ordem = QStringLiteral("C.RAZAO_SOCIAL, C.ID_CLIENTE, F.DESCRICAO, E.NOME, E.CODIGO");
        break;
    case CliSintetico:
    case CliAnalitico:
        // naoAgrupar matters only for these two types: it sorts everyone by name across clients.
        // In the grouped orders C.ID_CLIENTE follows the client name so that clients with equal
        // names do not interleave.
        ordem = naoAgrupar ? QStringLiteral("E.NOME, C.RAZAO_SOCIAL, F.DESCRICAO, S.DESCRICAO, E.CODIGO")
                           : QStringLiteral("C.RAZAO_SOCIAL, C.ID_CLIENTE, E.NOME, F.DESCRICAO, S.DESCRICAO, E.CODIGO");
        break;
    }
    const QString sql
        = QStringLiteral(
              "SELECT E.ID_CLIENTE, E.CODIGO, E.NOME, E.ENDERECO, E.BAIRRO, E.CIDADE, E.TELEFONE, E.CODIGO_SETOR, "
              "E.CODIGO_FUNCAO, E.NR_PASTA, E.DATA_NASCIMENTO, E.DATA_ADMISSAO, E.DATA_DEMISSAO, E.DEMITIDO, E.RG, "
              "E.RG_ORGAO_EXPEDIDOR, E.RG_ESTADO, E.CPF, E.NIT, C.RAZAO_SOCIAL, F.DESCRICAO AS DESC_FUNCAO, "
              "S.DESCRICAO AS DESC_SETOR FROM EMPREGADO E JOIN CLIENTE C ON C.ID_CLIENTE = E.ID_CLIENTE "
              "LEFT JOIN CLIENTE_FUNCAO F ON F.CODIGO = E.CODIGO_FUNCAO "
              "LEFT JOIN CLIENTE_SETOR S ON S.CODIGO = E.CODIGO_SETOR WHERE ")
        + w.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY ") + ordem;
    std::vector<Linha> out;
    for (const QSqlRecord& r : Sql::rows(c, sql, p)) {
        // The statement selects neither SEXO nor the registration number nor an exam, so those
        // fields of the row keep their empty defaults here.
        Linha l;
        l.idCliente = inteiro(r, "ID_CLIENTE");
        l.codigo = inteiro(r, "CODIGO");
        l.nome = texto(r, "NOME");
        l.endereco = texto(r, "ENDERECO");
        l.bairro = texto(r, "BAIRRO");
        l.cidade = inteiro(r, "CIDADE");
        l.telefone = texto(r, "TELEFONE");
        l.codigoSetor = inteiro(r, "CODIGO_SETOR");
        l.codigoFuncao = inteiro(r, "CODIGO_FUNCAO");
        l.descSetor = texto(r, "DESC_SETOR");
        l.descFuncao = texto(r, "DESC_FUNCAO");
        l.nrPasta = inteiro(r, "NR_PASTA");
        l.nascimento = data(r, "DATA_NASCIMENTO");
        l.admissao = data(r, "DATA_ADMISSAO");
        l.demissao = data(r, "DATA_DEMISSAO");
        l.demitido = texto(r, "DEMITIDO");
        l.rg = texto(r, "RG");
        l.rgOrgao = texto(r, "RG_ORGAO_EXPEDIDOR");
        l.rgEstado = texto(r, "RG_ESTADO");
        l.cpf = texto(r, "CPF");
        l.nit = texto(r, "NIT");
        l.razaoSocial = texto(r, "RAZAO_SOCIAL");
        out.push_back(std::move(l));
    }
    return out;
}

// The first entry has id 0, which condicoesClientes() reads as no restriction to one client.
QVector<Opcao> clientesAtivos(Connection& c)
{
    QVector<Opcao> v { { 0, QStringLiteral("Todos") } };
    for (const QSqlRecord& r : Sql::rows(
             c, QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' ORDER BY RAZAO_SOCIAL")))
        v.push_back({ inteiro(r, "ID_CLIENTE"), texto(r, "RAZAO_SOCIAL").left(70) });
    return v;
}

QVector<Opcao> holdings(Connection& c)
{
    QVector<Opcao> v;
    for (const QSqlRecord& r :
        Sql::rows(c, QStringLiteral("SELECT ID_HOLDING, DESCRICAO FROM HOLDINGS ORDER BY DESCRICAO")))
        v.push_back({ inteiro(r, "ID_HOLDING"), texto(r, "DESCRICAO") });
    return v;
}

QString razaoSocial(Connection& c, int idCliente)
{
    return Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :ID"),
        { { QStringLiteral("ID"), idCliente } })
        .toString();
}

// Report variables -------------------------------------------------------------

QString rgCompleto(const QString& rg, const QString& orgao)
{
    return rg.trimmed() + u'-' + orgao.trimmed();
}

// Cuts by position and does not check the input, so it expects the 11 digits without punctuation.
// With fewer digits the later groups come out short or empty, but the separators stay.
QString cpfFormatado(const QString& cpf)
{
    return cpf.mid(0, 3) + u'.' + cpf.mid(3, 3) + u'.' + cpf.mid(6, 3) + u'-' + cpf.mid(9, 2);
}

// The trim lets a padded "S" match. An employee marked as dismissed without a valid date gives
// nullopt, as does one with a date but no mark.
std::optional<QDate> dataDemissao(const Linha& l)
{
    if (l.demitido.trimmed() == QLatin1String("S") && l.demissao.isValid())
        return l.demissao;
    return std::nullopt;
}

namespace {
// The day is padded to two digits: day 5 of month 3 gives "05 de " and the name MesExtenso returns
// for 3.
QString diaMes(int dia, int mes)
{
    return QStringLiteral("%1 de %2").arg(dia, 2, 10, QLatin1Char('0')).arg(Geral::MesExtenso(mes));
}
} // namespace

// A month above 0 wins over the range, the same test aniversariantes() makes, so the heading and
// the rows describe the same selection.
QString mesRefAniv(const Aniversarios& a)
{
    if (a.mes > 0)
        return QStringLiteral("Mes Ref.: ") + Geral::MesExtenso(a.mes).toUpper();
    return QStringLiteral("Ref. Período de ") + diaMes(a.diaIni, a.mesIni) + QStringLiteral(" e ")
        + diaMes(a.diaFim, a.mesFim);
}

QString tituloAniversarios(const Aniversarios& a)
{
    if (a.mes > 0)
        return QStringLiteral("Listagem de Aniversariantes do mes de ") + Geral::MesExtenso(a.mes).toUpper();
    return QStringLiteral("Listagem de Aniversariantes no período de ") + diaMes(a.diaIni, a.mesIni)
        + QStringLiteral(" a ") + diaMes(a.diaFim, a.mesFim);
}

// An unknown id gives an empty string. Empty fields are joined as well, so a clinic without a
// district shows two hyphens in a row. The city is stored as a code and its name is looked up
// together with the state.
QString nomeEmpresa(Connection& c, int idEmpresa)
{
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, ESTADO, TELEFONE FROM CLINICA "
                       "WHERE ID_EMPRESA = :ID"),
        { { QStringLiteral("ID"), idEmpresa } });
    if (rs.empty())
        return {};
    const QSqlRecord& r = rs.front();
    const QString estado = texto(r, "ESTADO");
    return QStringList { texto(r, "RAZAO_SOCIAL"), texto(r, "ENDERECO"), texto(r, "BAIRRO"),
        Geral::RetornaNomeCidade(c, inteiro(r, "CIDADE"), estado), estado, texto(r, "TELEFONE") }
        .join(u'-');
}

} // namespace ListagemEmpregados
