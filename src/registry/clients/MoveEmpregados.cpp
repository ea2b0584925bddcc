/*
 * Carries employees from one client to another in two ways. desmembra re-keys the employee, the
 * medical records and the tables that follow them from client A to client B; transfere leaves the
 * source row alone and writes a copy under B, reusing a matching employee there. Function and
 * sector codes belong to a client, so both translate them through the description, which
 * incluiEmpregado and incluiEmpregadoAvulso load into the selection rows beforehand. Each of the
 * two handles its whole selection in one transaction and commits only after the last employee. The
 * remaining functions list employees and clients to choose from and count what a move would touch.
 */
#include "registry/clients/MoveEmpregados.h"

#include "core/RegistroServicos.h"
#include "core/SetorFuncaoPorDescricao.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QSqlRecord>

#include <algorithm>

namespace MoveEmpregados {

using zk::data::Connection;
using zk::data::Params;
using zk::data::Transaction;
namespace Sql = zk::data::Sql;
namespace SFD = SetorFuncaoPorDescricao;

namespace {

QString S(const char* t)
{
    return QString::fromUtf8(t);
}

// A null code column becomes 0, which funcao and setor take as "no code" and answer without a
// query.
int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

// Loads one function of the client into the output arguments. They are cleared first, so a code of
// 0 or a code without a row leaves 0, an empty name and invalid variants rather than values from
// an earlier call. The last two stay QVariant so that a null in the source can be handed on as
// null.
void funcao(Connection& c, int idCliente, int codigo, int& cod, QString& desc, QVariant& ativ, QVariant& desat)
{
    cod = 0;
    desc.clear();
    ativ = QVariant();
    desat = QVariant();
    if (codigo == 0)
        return;
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT CODIGO, DESCRICAO, ATIVIDADES_DESENVOLVIDAS, DESATIVADA FROM "
                       "CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND CODIGO = :K"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("K"), codigo } });
    if (r.empty())
        return;
    cod = r[0].value(0).toInt();
    desc = r[0].value(1).toString();
    ativ = r[0].value(2);
    desat = r[0].value(3);
}

// The sector counterpart of funcao, with the same clearing rule. The two photos and the detailed
// description are kept as raw variants because they are only passed on to retornaSetorDestino.
void setor(Connection& c, int idCliente, int codigo, int& cod, QString& desc, QVariant& det, QVariant& f1, QVariant& f2,
    QVariant& desat)
{
    cod = 0;
    desc.clear();
    det = f1 = f2 = desat = QVariant();
    if (codigo == 0)
        return;
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT CODIGO, DESCRICAO, DESCRICAO_DETALHADA, FOTO, FOTO1, DESATIVADO "
                       "FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :K"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("K"), codigo } });
    if (r.empty())
        return;
    cod = r[0].value(0).toInt();
    desc = r[0].value(1).toString();
    det = r[0].value(2);
    f1 = r[0].value(3);
    f2 = r[0].value(4);
    desat = r[0].value(5);
}

// Fills the current and the admission pair of function and sector. All four codes are read under
// the same idCliente, since a code means nothing without its client.
void preenche(
    Connection& c, Selecionado& s, int idCliente, int codFuncao, int codSetor, int codFuncaoAdm, int codSetorAdm)
{
    funcao(c, idCliente, codFuncao, s.idFuncao, s.nomeFuncao, s.atividadesDesenvolvidas, s.desativada);
    setor(
        c, idCliente, codSetor, s.idSetor, s.nomeSetor, s.descDetalhadaSetor, s.fotoSetor1, s.fotoSetor2, s.desativado);
    funcao(c, idCliente, codFuncaoAdm, s.funcAdmCod, s.funcAdmDesc, s.funcAdmAtivDesenvolvidas, s.funcAdmDesativada);
    setor(c, idCliente, codSetorAdm, s.setorAdmCod, s.setorAdmDesc, s.setorAdmDescDetalhada, s.setorAdmFoto1,
        s.setorAdmFoto2, s.setorAdmDesativado);
}

// The tables that follow the employee, each by its client and employee
// columns (fixed names, never from input): every row keyed by the client and
// the employee or one of his records, so that what the record editor and the
// employee screen look up by the record's client is still found. The access
// audit and the eSocial events and sequences stay with the client they were
// written or sent for.
struct Seguidora {
    const char* tabela;
    const char* empregado;
};
const Seguidora kSeguidoras[] = {
    { "AGENDAMENTO", "CODIGO_EMPREGADO" },
    { "AGENDAMENTO_DESMARC", "CODIGO_EMPREGADO" },
    { "EMPREGADO_FUNCOES", "ID_EMPREGADO" },
    { "ETIQUETAS_ADMISSIONAL", "ID_EMPREGADO" },
    { "EMPREGADO_READMITIDO", "ID_EMPREGADO" },
    { "FICHA_MEDICA_CID", "ID_EMPREGADO" },
    { "LISTA_CHAMADA", "ID_EMPREGADO" },
    { "VACINACAO_REFORCOS", "ID_EMPREGADO" },
    { "EMPREGADOS_VAC_INDIVIDUAL", "ID_EMPREGADO" },
    { "AUDIOMETRIA", "ID_EMPREGADO" },
    { "FICHA_MEDICA_ANAMNESE", "ID_EMPREGADO" },
    { "CAT", "ID_EMPREGADO" },
    { "ABSENTEISMO_MOVIMENT", "ID_EMPREGADO" },
    { "AVULSO_VALORES", "ID_EMPREGADO" },
};

// Source code -> destination code of the functions and sectors that the
// records of one run name, so each is looked up once.
struct Mapa {
    // The keys are bare codes, so one Mapa is valid for one source client and one destination
    // only; sharing it between others would mix up equal codes. With source function 7 found as 12
    // in the destination, funcoes holds 7 -> 12.
    QHash<int, int> funcoes, setores;
};

// Translates the function and sector of every medical record of the employee, then changes the
// client of those records. The reading has to come first: both the filter and the two joins go by
// the source client, and after the last UPDATE no record would match them.
void moveFichas(Connection& c, const Selecionado& s, const Destino& d, Mapa& mapa)
{
    const Params chave { { QStringLiteral("A"), s.idCliente }, { QStringLiteral("E"), s.idEmpregado } };
    // The two CASE columns tell whether the joins found a row. The description cannot tell that,
    // because it may itself be null in a function or sector that exists.
    const auto fichas = Sql::rows(c,
        QStringLiteral("SELECT F.ID_FICHA, F.ID_FUNCAO, F.ID_SETOR, CF.DESCRICAO, CS.DESCRICAO, "
                       "CASE WHEN CF.CODIGO IS NULL THEN 0 ELSE 1 END, CASE WHEN CS.CODIGO IS NULL THEN 0 ELSE 1 END "
                       "FROM FICHA_MEDICA F "
                       "LEFT JOIN CLIENTE_FUNCAO CF ON CF.ID_CLIENTE = F.ID_CLIENTE AND CF.CODIGO = F.ID_FUNCAO "
                       "LEFT JOIN CLIENTE_SETOR CS ON CS.ID_CLIENTE = F.ID_CLIENTE AND CS.CODIGO = F.ID_SETOR "
                       "WHERE F.ID_CLIENTE = :A AND F.ID_EMPREGADO = :E ORDER BY F.DATA_EXAME, F.ID_FICHA"),
        chave);
    for (const QSqlRecord& f : fichas) {
        const int funcaoA = inteiro(f.value(1));
        const int setorA = inteiro(f.value(2));
        int funcaoB = funcaoA, setorB = setorA;
        // A code that names nothing in the source is left as it was.
        if (funcaoA > 0 && f.value(5).toInt() == 1) {
            // The first record that names a code asks SFD::codigo and stores the answer; later
            // ones, also of other employees in the same run, take it from the map. Three records
            // with function 7 cost one look-up.
            auto it = mapa.funcoes.constFind(funcaoA);
            funcaoB = it != mapa.funcoes.cend()
                ? *it
                : *mapa.funcoes.insert(funcaoA,
                    SFD::codigo(c, SFD::Tabela::Funcao, d.idCliente, f.value(3).toString(), SFD::Comparacao::Exata));
        }
        if (setorA > 0 && f.value(6).toInt() == 1) {
            auto it = mapa.setores.constFind(setorA);
            setorB = it != mapa.setores.cend()
                ? *it
                : *mapa.setores.insert(setorA,
                    SFD::codigo(c, SFD::Tabela::Setor, d.idCliente, f.value(4).toString(), SFD::Comparacao::Exata));
        }
        // Records whose codes happen to be equal in both clients need no write. When only one of
        // the two differs, the other is written back unchanged, and a null stays null instead of
        // turning into 0.
        if (funcaoB != funcaoA || setorB != setorA)
            Sql::exec(c, QStringLiteral("UPDATE FICHA_MEDICA SET ID_FUNCAO = :F, ID_SETOR = :S WHERE ID_FICHA = :K"),
                { { QStringLiteral("F"), f.value(1).isNull() ? QVariant() : QVariant(funcaoB) },
                    { QStringLiteral("S"), f.value(2).isNull() ? QVariant() : QVariant(setorB) },
                    { QStringLiteral("K"), f.value(0) } });
    }
    // The copy adds only the parameters that the chosen statement names: B in both cases, V just
    // for a walk-in destination.
    Params p = chave;
    p.insert(QStringLiteral("B"), d.idCliente);
    if (d.idClienteAvulso > 0) {
        p.insert(QStringLiteral("V"), d.idClienteAvulso);
        Sql::exec(c,
            QStringLiteral("UPDATE FICHA_MEDICA SET ID_CLIENTE = :B, ID_CLIENTE_AVULSO = :V "
                           "WHERE ID_CLIENTE = :A AND ID_EMPREGADO = :E"),
            p);
    } else {
        Sql::exec(c,
            QStringLiteral("UPDATE FICHA_MEDICA SET ID_CLIENTE = :B WHERE ID_CLIENTE = :A AND ID_EMPREGADO = :E"), p);
    }
}

// Moves one employee and returns the row with the destination's codes in idFuncao, idSetor,
// funcAdmCod and setorAdmCod; its idCliente still names the source. It runs several dependent
// statements and opens no transaction, so the caller decides whether they stand or fall together.
Selecionado move(Connection& c, Selecionado s, const Destino& d, Mapa& mapa)
{
    const Params chave { { QStringLiteral("A"), s.idCliente }, { QStringLiteral("B"), d.idCliente },
        { QStringLiteral("E"), s.idEmpregado } };
    // This update doubles as the check that the selection is still current: if the employee has
    // left the source client since being selected, no row is affected and the move stops before
    // anything else is written for that employee.
    if (Sql::execAffected(
            c, QStringLiteral("UPDATE EMPREGADO SET ID_CLIENTE = :B WHERE ID_CLIENTE = :A AND CODIGO = :E"), chave)
        != 1)
        throw zk::Error(S("O empregado %1 não pertence mais ao cliente de origem.").arg(s.nome));
    s.idFuncao = retornaFuncaoDestino(c, d.idCliente, s.nomeFuncao, s.atividadesDesenvolvidas, s.desativada);
    s.idSetor = retornaSetorDestino(
        c, d.idCliente, s.nomeSetor, s.descDetalhadaSetor, s.fotoSetor1, s.fotoSetor2, s.desativado);
    // An admission code of 0 means none was recorded or its row was not found, so there is no
    // description to translate and the 0 is kept.
    if (s.funcAdmCod > 0)
        s.funcAdmCod
            = retornaFuncaoDestino(c, d.idCliente, s.funcAdmDesc, s.funcAdmAtivDesenvolvidas, s.funcAdmDesativada);
    if (s.setorAdmCod > 0)
        s.setorAdmCod = retornaSetorDestino(c, d.idCliente, s.setorAdmDesc, s.setorAdmDescDetalhada, s.setorAdmFoto1,
            s.setorAdmFoto2, s.setorAdmDesativado);
    // The employee already sits under the destination at this point, which is why both statements
    // below look for the row by B and not by A.
    Params p { { QStringLiteral("B"), d.idCliente }, { QStringLiteral("E"), s.idEmpregado },
        { QStringLiteral("F"), s.idFuncao }, { QStringLiteral("S"), s.idSetor }, { QStringLiteral("FA"), s.funcAdmCod },
        { QStringLiteral("SA"), s.setorAdmCod } };
    if (d.avulsoParticular) {
        // The walk-in destination gathers people of many origins, so the name of the client they
        // came from is kept on the employee, cut to 80 characters.
        p.insert(QStringLiteral("N"), s.nomeCli.left(80));
        Sql::exec(c,
            QStringLiteral("UPDATE EMPREGADO SET CODIGO_FUNCAO = :F, CODIGO_SETOR = :S, "
                           "CODIGO_FUNCAO_ADMISSAO = :FA, CODIGO_SETOR_ADMISSAO = :SA, NOME_CLIENTE = :N "
                           "WHERE ID_CLIENTE = :B AND CODIGO = :E"),
            p);
    } else {
        Sql::exec(c,
            QStringLiteral("UPDATE EMPREGADO SET CODIGO_FUNCAO = :F, CODIGO_SETOR = :S, "
                           "CODIGO_FUNCAO_ADMISSAO = :FA, CODIGO_SETOR_ADMISSAO = :SA "
                           "WHERE ID_CLIENTE = :B AND CODIGO = :E"),
            p);
    }
    // moveFichas needs s.idCliente to be the source still, which holds because only the codes of s
    // were replaced above.
    moveFichas(c, s, d, mapa);
    // Table and column names cannot be bound, so they are put into the text from the fixed list;
    // the ids remain parameters. These rows still carry the source client, so the filter by A
    // finds them although the employee has moved.
    for (const Seguidora& t : kSeguidoras)
        Sql::exec(c,
            QStringLiteral("UPDATE %1 SET ID_CLIENTE = :B WHERE ID_CLIENTE = :A AND %2 = :E")
                .arg(QLatin1String(t.tabela), QLatin1String(t.empregado)),
            chave);
    return s;
}

} // namespace

// Builds the selection row of a regular client's employee from the EMPREGADO row. A filled
// DEMITIDO marks the employee as dismissed, whatever the date is. Throws when the employee is no
// longer under that client.
Selecionado incluiEmpregado(Connection& c, int idCliente, int idEmpregado, const QString& nomeCli)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT NOME, DEMITIDO, CODIGO_FUNCAO, CODIGO_SETOR, CODIGO_FUNCAO_ADMISSAO, "
                       "CODIGO_SETOR_ADMISSAO FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } });
    if (r.empty())
        throw zk::Error(S("O empregado não existe mais no cliente."));
    Selecionado s;
    s.idEmpregado = idEmpregado;
    s.idCliente = idCliente;
    s.nome = r[0].value(0).toString();
    s.nomeCli = nomeCli;
    s.demitido = !r[0].value(1).isNull();
    preenche(c, s, idCliente, inteiro(r[0].value(2)), inteiro(r[0].value(3)), inteiro(r[0].value(4)),
        inteiro(r[0].value(5)));
    return s;
}

// Builds the selection row of a walk-in employee. Function, sector and dismissal come from the
// latest medical record made for that walk-in client, not from the employee's own row. Without
// such a record the row is returned with the ids and names only.
Selecionado incluiEmpregadoAvulso(
    Connection& c, int idClienteAvulsoParticular, int idClienteAvulso, int idEmpregado, const QString& nomeCli)
{
    Selecionado s;
    s.idEmpregado = idEmpregado;
    s.idCliente = idClienteAvulsoParticular;
    s.nomeCli = nomeCli;
    s.nome = Sql::value(
        c, QStringLiteral("SELECT NOME FROM EMPREGADO WHERE CODIGO = :E"), { { QStringLiteral("E"), idEmpregado } })
                 .toString();
    // Undated records rank behind dated ones, and of two records on the same date the one with the
    // higher ID_FICHA wins.
    const auto f = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 ID_FUNCAO, ID_SETOR, TIPO_EXAME FROM FICHA_MEDICA "
                       "WHERE ID_CLIENTE = :C AND ID_CLIENTE_AVULSO = :V AND ID_EMPREGADO = :E "
                       "ORDER BY DATA_EXAME DESC NULLS LAST, ID_FICHA DESC"),
        { { QStringLiteral("C"), idClienteAvulsoParticular }, { QStringLiteral("V"), idClienteAvulso },
            { QStringLiteral("E"), idEmpregado } });
    if (f.empty())
        return s;
    s.demitido = f[0].value(2).toString().trimmed() == u"4";
    const int fu = inteiro(f[0].value(0)), se = inteiro(f[0].value(1));
    // The record has a single function and sector, so the same pair also fills the admission
    // fields.
    preenche(c, s, idClienteAvulsoParticular, fu, se, fu, se);
    return s;
}

bool jaSelecionado(const Selecao& s, int idEmpregado, const QString& nome)
{
    return std::any_of(
        s.cbegin(), s.cend(), [&](const Selecionado& r) { return r.idEmpregado == idEmpregado && r.nome == nome; });
}

// Sorts by name under the locale's rules, so accented names fall where a reader expects them. The
// sort is stable: employees with equal names keep the order in which they were selected, and
// sorting again changes nothing.
void ordena(Selecao& s)
{
    std::stable_sort(s.begin(), s.end(),
        [](const Selecionado& a, const Selecionado& b) { return QString::localeAwareCompare(a.nome, b.nome) < 0; });
}

// Gives the destination's code for a function by exact description. The source's activities and
// deactivated flag go along as extra column values for SFD::codigo; moveFichas calls it without
// them. move therefore resolves the employee's own function before it turns to the records.
int retornaFuncaoDestino(
    Connection& c, int destino, const QString& descricao, const QVariant& atividades, const QVariant& desativada)
{
    return SFD::codigo(c, SFD::Tabela::Funcao, destino, descricao, SFD::Comparacao::Exata,
        { { QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), atividades }, { QStringLiteral("DESATIVADA"), desativada } });
}

int retornaSetorDestino(Connection& c, int destino, const QString& descricao, const QVariant& detalhada,
    const QVariant& foto1, const QVariant& foto2, const QVariant& desativado)
{
    return SFD::codigo(c, SFD::Tabela::Setor, destino, descricao, SFD::Comparacao::Exata,
        { { QStringLiteral("DESCRICAO_DETALHADA"), detalhada }, { QStringLiteral("FOTO"), foto1 },
            { QStringLiteral("FOTO1"), foto2 }, { QStringLiteral("DESATIVADO"), desativado } });
}

// Moves a single employee with a map of its own, so nothing cached for another source or
// destination can leak in. It neither opens nor commits a transaction.
Selecionado moveEmpregadoParaCliente(Connection& c, Selecionado linha, const Destino& destino)
{
    Mapa mapa;
    return move(c, std::move(linha), destino, mapa);
}

// Returns the CLIENTE_AVULSO entry that stands for a regular client, found by trimmed name, and
// creates it from the client's data when there is none. Several entries of the same name resolve
// to the lowest id, so repeated runs agree on one.
int clienteAvulsoDe(Connection& c, int idCliente)
{
    const auto cli = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, FANTASIA, ENDERECO, BAIRRO, CEP, ESTADO, TELEFONE, "
                       "CNPJ_CPF, CONTATO, E_MAIL, HOME_PAGE, INSC_ESTADUAL, CIDADE "
                       "FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (cli.empty())
        throw zk::Error(S("O cliente de origem não existe mais."));
    const QString razao = cli[0].value(0).toString().trimmed();
    const QVariant achado = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_CLIENTE FROM CLIENTE_AVULSO WHERE TRIM(RAZAO_SOCIAL) = :R "
                       "ORDER BY ID_CLIENTE"),
        { { QStringLiteral("R"), razao } });
    if (achado.isValid() && !achado.isNull())
        return achado.toInt();
    const int id = int(Sql::nextId(c, QStringLiteral("CODIGO_CLIENTE_AVULSO")));
    // The order must match the SELECT above, because the values are taken by position: index 7 is
    // CNPJ_CPF in both. A column added to one has to be added at the same place in the other.
    static const char* const colunas[] = { "RAZAO_SOCIAL", "FANTASIA", "ENDERECO", "BAIRRO", "CEP", "ESTADO",
        "TELEFONE", "CNPJ_CPF", "CONTATO", "E_MAIL", "HOME_PAGE", "INSC_ESTADUAL", "CIDADE" };
    Params p { { QStringLiteral("ID"), id } };
    QStringList nomes { QStringLiteral("ID_CLIENTE") }, valores { QStringLiteral(":ID") };
    for (int i = 0; i < int(std::size(colunas)); ++i) {
        const QString n = QLatin1String(colunas[i]);
        nomes << n;
        valores << QLatin1Char(':') + n;
        // The name is stored trimmed, in the form in which the look-up above compares it.
        p.insert(n, i == 0 ? QVariant(razao) : cli[0].value(i));
    }
    Sql::exec(c,
        QStringLiteral("INSERT INTO CLIENTE_AVULSO (%1) VALUES (%2)").arg(nomes.join(u", "), valores.join(u", ")), p);
    return id;
}

// Counts by the client noted in each row, so it has to be asked before the move; afterwards the
// records and appointments are under the destination. Two employees with 3 and 2 records give
// fichas 5.
Resumo resumo(Connection& c, const Selecao& s)
{
    Resumo r;
    r.empregados = int(s.size());
    for (const Selecionado& l : s) {
        const Params p { { QStringLiteral("A"), l.idCliente }, { QStringLiteral("E"), l.idEmpregado } };
        r.fichas += Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_CLIENTE = :A AND "
                           "ID_EMPREGADO = :E"),
            p)
                        .toInt();
        r.agendamentos += Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO WHERE ID_CLIENTE = :A AND "
                           "CODIGO_EMPREGADO = :E"),
            p)
                              .toInt();
    }
    return r;
}

namespace {
// Tells whether the client bears the configured walk-in name, compared trimmed and
// case-sensitively. A blank configured name must answer false at once, or it would equal a client
// whose RAZAO_SOCIAL is null or blank.
bool ehAvulso(Connection& c, int idCliente, const QString& nomeAvulso)
{
    if (nomeAvulso.trimmed().isEmpty())
        return false;
    return Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
               { { QStringLiteral("C"), idCliente } })
               .toString()
               .trimmed()
        == nomeAvulso.trimmed();
}
} // namespace

// Returns the reason to refuse the split, or an empty string when it may go on. The two checks
// that need no database come first, and the client is only looked up when avulsoCadastrado is
// below 1.
QString recusaDesmembramento(Connection& c, const Desmembramento& d, const Selecao& s)
{
    if (d.clienteA == d.clienteB)
        return S("O cliente A deve ser diferente do cliente B");
    if (s.isEmpty())
        return S("Não existem empregados selecionados.");
    if (d.avulsoCadastrado < 1 && ehAvulso(c, d.clienteB, d.clienteAvulsoParticular))
        return S("O cliente destino é um tipo de cliente AVULSO/PARTICULAR.\nFaz-se necessário ativar a opção "
                 "\"Cadastrar o AVULSO/PARTICULAR\"\nno menu EXTRAS->PARÂMETROS->ABA SECUNDÁRIO->ABA CONFIGURAÇÃO "
                 "DO\nSISTEMA->ABA SISTEMA (PAGINA 4)->Opção \"Cadastrar o AVULSO/PARTICULAR\"");
    return {};
}

// Splits the selection off client A into client B, as one unit. The refusal is checked here again
// and thrown, so a caller that did not ask beforehand cannot start a refused split. Any exception
// on the way leaves the function before the commit.
void desmembra(Connection& c, const Desmembramento& d, const Selecao& selecao, const Execucao& e)
{
    const QString recusa = recusaDesmembramento(c, d, selecao);
    if (!recusa.isEmpty())
        throw zk::Error(recusa);
    Selecao s = selecao; // the caller's rows keep the source's codes
    // The indexes given to antesDoEmpregado and progresso count in this sorted order. A caller
    // that matches them to its own rows must have sorted those with ordena too.
    ordena(s);
    Transaction t(c);
    Destino destino;
    destino.idCliente = d.clienteB;
    destino.avulsoParticular = ehAvulso(c, d.clienteB, d.clienteAvulsoParticular);
    // Resolved once for the whole run, and inside the transaction, because it may insert the
    // CLIENTE_AVULSO entry that the moved records will refer to.
    if (destino.avulsoParticular)
        destino.idClienteAvulso = clienteAvulsoDe(c, d.clienteA);
    if (e.passo)
        e.passo(1);
    QList<MovidoPCMSO> pcmso;
    Mapa mapa;
    for (int i = 0; i < s.size(); ++i) {
        if (e.antesDoEmpregado)
            e.antesDoEmpregado(i);
        const Selecionado antes = s.at(i);
        const Selecionado depois = move(c, antes, destino, mapa);
        // Pairs the old place with the new one, as client, sector, function on each side. The
        // fields are filled by position, and the sector comes before the function.
        pcmso.append(
            { antes.idCliente, antes.idSetor, antes.idFuncao, destino.idCliente, depois.idSetor, depois.idFuncao });
        if (e.progresso)
            e.progresso(i + 1, int(s.size()));
    }
    if (e.passo)
        e.passo(2);
    // The service is optional: when none is registered the step is skipped. It gets the same
    // connection and runs before the commit, so an exception from it keeps the moves from being
    // committed.
    if (const auto servico = Servicos::servico<ServicoPCMSO>(QString::fromLatin1(kServicoPCMSO)))
        servico(c, pcmso);
    t.commit();
}

namespace {
// Each name serves as selected column, as parameter and as written column of EMPREGADO, so one
// more entry here extends the reading and the writing of a transfer together.
const char* const kColunasTransferidas[] = { "DATA_NASCIMENTO", "SEXO", "RG", "RG_ORGAO_EXPEDIDOR", "RG_ESTADO", "CPF",
    "NATURAL_ESTADO", "ESCOLARIDADE", "CTPS_SERIE", "ENDERECO", "BAIRRO", "CEP", "ESTADO", "NIT", "GFIP", "REVESAMENTO",
    "MAE", "CTPS_ESTADO", "CIDADE", "NATURAL_CIDADE", "TELEFONE", "ESTADO_CIVIL", "NR_PASTA" };

QString colunasTransferidas()
{
    QStringList l;
    for (const char* n : kColunasTransferidas)
        l << QLatin1String(n);
    return l.join(u", ");
}

QSqlRecord origem(Connection& c, const Selecionado& l)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT %1 FROM EMPREGADO WHERE ID_CLIENTE = :A AND CODIGO = :E").arg(colunasTransferidas()),
        { { QStringLiteral("A"), l.idCliente }, { QStringLiteral("E"), l.idEmpregado } });
    if (r.empty())
        throw zk::Error(S("O empregado %1 não existe mais no cliente de origem.").arg(l.nome));
    return r[0];
}

// Finds the employee of client B that stands for the same person, or returns 0. With a CPF only
// the CPF decides, with no second try by name. Without one, the name must match regardless of
// case, the candidate must have no CPF either, and the birth dates must be equal or both missing.
// The lowest code wins among several.
int destinoDe(Connection& c, int clienteB, const Selecionado& l, const QSqlRecord& o)
{
    const QString cpf = o.value(QStringLiteral("CPF")).toString().trimmed();
    QVariant v;
    if (!cpf.isEmpty())
        v = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 CODIGO FROM EMPREGADO WHERE ID_CLIENTE = :B AND CPF = :CPF "
                           "ORDER BY CODIGO"),
            { { QStringLiteral("B"), clienteB }, { QStringLiteral("CPF"), cpf } });
    else
        v = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 CODIGO FROM EMPREGADO WHERE ID_CLIENTE = :B AND "
                           "UPPER(NOME) = UPPER(CAST(:N AS VARCHAR(82))) AND (CPF IS NULL OR TRIM(CPF) = '') "
                           "AND ((DATA_NASCIMENTO IS NULL AND CAST(:D AS TIMESTAMP) IS NULL) OR "
                           "DATA_NASCIMENTO = :D) ORDER BY CODIGO"),
            { { QStringLiteral("B"), clienteB }, { QStringLiteral("N"), l.nome.trimmed() },
                { QStringLiteral("D"), o.value(QStringLiteral("DATA_NASCIMENTO")) } });
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}
} // namespace

// Previews transfere without writing: one entry per selected row, in the order given, with 0 for
// an employee that has no match in client B yet.
QList<int> destinosTransferencia(Connection& c, int clienteB, const Selecao& s)
{
    QList<int> r;
    for (const Selecionado& l : s)
        r << destinoDe(c, clienteB, l, origem(c, l));
    return r;
}

// Copies the selection into client B in one transaction; the rows of the source client are only
// read. As in desmembra, the callbacks count in the sorted order.
void transfere(Connection& c, int clienteB, const Selecao& selecao, const QDate& hoje, const Execucao& e)
{
    Selecao s = selecao;
    ordena(s);
    Transaction t(c);
    for (int i = 0; i < s.size(); ++i) {
        if (e.antesDoEmpregado)
            e.antesDoEmpregado(i);
        const Selecionado& l = s.at(i);
        const QSqlRecord o = origem(c, l);
        // Searched inside the loop, after the earlier employees were written. Two selected rows
        // with the same new CPF thus end in one employee: the first is inserted, the second finds
        // and updates it.
        int codigo = destinoDe(c, clienteB, l, o);
        const bool novo = codigo == 0;
        if (novo)
            codigo = int(Sql::nextId(c, QStringLiteral("CODIGO_EMPREGADO")));
        // Upper-cased as written, so that a later transfer finds them again.
        const int f = SFD::codigo(c, SFD::Tabela::Funcao, clienteB, l.nomeFuncao.toUpper(), SFD::Comparacao::Exata);
        const int st = SFD::codigo(c, SFD::Tabela::Setor, clienteB, l.nomeSetor.toUpper(), SFD::Comparacao::Exata);
        // The keys are column names as well as parameter names; the statements below are put
        // together from them. The admission date is the given day at midnight.
        Params p { { QStringLiteral("ID_CLIENTE"), clienteB }, { QStringLiteral("CODIGO"), codigo },
            { QStringLiteral("NOME"), l.nome.trimmed().toUpper() }, { QStringLiteral("CODIGO_FUNCAO"), f },
            { QStringLiteral("CODIGO_SETOR"), st }, { QStringLiteral("DATA_ADMISSAO"), QDateTime(hoje, QTime(0, 0)) },
            { QStringLiteral("TRANSF"), QStringLiteral("T") } };
        for (const char* n : kColunasTransferidas)
            p.insert(QLatin1String(n), o.value(QLatin1String(n)));
        QStringList nomes = p.keys();
        if (novo) {
            QStringList valores;
            for (const QString& n : nomes)
                valores << QLatin1Char(':') + n;
            Sql::exec(c,
                QStringLiteral("INSERT INTO EMPREGADO (%1) VALUES (%2)").arg(nomes.join(u", "), valores.join(u", ")),
                p);
        } else {
            QStringList sets;
            // The two key columns stay out of the SET list but remain in p, since the WHERE clause
            // binds them.
            for (const QString& n : nomes)
                if (n != u"ID_CLIENTE" && n != u"CODIGO")
                    sets << n + QStringLiteral(" = :") + n;
            Sql::exec(c,
                QStringLiteral("UPDATE EMPREGADO SET %1 WHERE ID_CLIENTE = :ID_CLIENTE AND CODIGO = :CODIGO")
                    .arg(sets.join(u", ")),
                p);
        }
        if (e.progresso)
            e.progresso(i + 1, int(s.size()));
    }
    t.commit();
}

namespace {
// Reads the columns by position, so each query passed in must select client, employee code, name,
// dismissal date and walk-in client in this order.
QList<EmpregadoLista> lista(Connection& c, const QString& sql, const Params& p)
{
    QList<EmpregadoLista> l;
    for (const QSqlRecord& r : Sql::rows(c, sql, p))
        l.append({ r.value(0).toInt(), r.value(1).toInt(), r.value(2).toString(), !r.value(3).isNull(),
            inteiro(r.value(4)) });
    return l;
}
} // namespace

QList<EmpregadoLista> empregadosDoCliente(Connection& c, int idCliente, const QString& texto, Busca busca, int limite)
{
    Params p { { QStringLiteral("C"), idCliente } };
    QString filtro;
    const QString t = texto.trimmed().toUpper();
    if (!t.isEmpty()) {
        filtro = QStringLiteral(" AND UPPER(NOME) LIKE :T");
        // For the text "jo" the pattern is "%JO%" with Contem and "JO%" otherwise; the
        // upper-casing matches the UPPER on the column.
        p.insert(QStringLiteral("T"),
            busca == Busca::Contem ? QLatin1Char('%') + t + QLatin1Char('%') : t + QLatin1Char('%'));
    }
    // The trailing blank is needed, as ID_CLIENTE follows the placeholder directly. A limit of 0
    // or less leaves the clause out and lists everyone.
    const QString primeiros = limite > 0 ? QStringLiteral("FIRST %1 ").arg(limite) : QString();
    // The constant 0 fills the place of the walk-in client, which lista expects as fifth column.
    return lista(c,
        QStringLiteral("SELECT %1ID_CLIENTE, CODIGO, NOME, DEMITIDO, 0 FROM EMPREGADO WHERE ID_CLIENTE = :C%2 "
                       "ORDER BY NOME, CODIGO")
            .arg(primeiros, filtro),
        p);
}

// Finds the employees through their medical records. An employee with three records for the
// walk-in client appears once, or three times with porFicha, where DISTINCT is left out.
QList<EmpregadoLista> empregadosDoAvulso(
    Connection& c, int idClienteAvulsoParticular, int idClienteAvulso, const QString& texto, bool porFicha)
{
    Params p { { QStringLiteral("C"), idClienteAvulsoParticular }, { QStringLiteral("V"), idClienteAvulso } };
    QString filtro;
    const QString t = texto.trimmed().toUpper();
    if (!t.isEmpty()) {
        filtro = QStringLiteral(" AND UPPER(E.NOME) LIKE :T");
        p.insert(QStringLiteral("T"), QLatin1Char('%') + t + QLatin1Char('%'));
    }
    return lista(c,
        QStringLiteral("SELECT %1 F.ID_CLIENTE, E.CODIGO, E.NOME, E.DEMITIDO, F.ID_CLIENTE_AVULSO FROM "
                       "EMPREGADO E JOIN FICHA_MEDICA F ON F.ID_EMPREGADO = E.CODIGO WHERE F.ID_CLIENTE = :C "
                       "AND F.ID_CLIENTE_AVULSO = :V%2 ORDER BY E.NOME, E.CODIGO")
            .arg(porFicha ? QString() : QStringLiteral("DISTINCT"), filtro),
        p);
}

namespace {
QList<Opcao> opcoes(Connection& c, const QString& sql, const Params& p = {})
{
    QList<Opcao> l;
    for (const QSqlRecord& r : Sql::rows(c, sql, p))
        l.append({ r.value(0).toInt(), r.value(1).toString() });
    return l;
}
} // namespace

QList<Opcao> clientesAvulsos(Connection& c)
{
    return opcoes(
        c, QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE_AVULSO ORDER BY RAZAO_SOCIAL, ID_CLIENTE"));
}

QList<Opcao> clientesAtivos(Connection& c, int exceto)
{
    return opcoes(c,
        QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' AND ID_CLIENTE <> :X "
                       "ORDER BY RAZAO_SOCIAL, ID_CLIENTE"),
        { { QStringLiteral("X"), exceto } });
}

int avulsoCadastrado(Connection& c)
{
    return ParametrosGerais::le(c).AVULSO_CADASTRADO();
}

// Returns 0 when the name is blank or no client bears it; with several of that name the lowest id
// is taken.
int idAvulsoParticular(Connection& c, const QString& nome)
{
    if (nome.trimmed().isEmpty())
        return 0;
    return inteiro(Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_CLIENTE FROM CLIENTE WHERE TRIM(RAZAO_SOCIAL) = :R "
                       "ORDER BY ID_CLIENTE"),
        { { QStringLiteral("R"), nome.trimmed() } }));
}

} // namespace MoveEmpregados
