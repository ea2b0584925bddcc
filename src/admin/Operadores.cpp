/*
 * Loads, authenticates, checks and stores the program's operators, and translates between ticked
 * rights and the stored rights string. One table of rights lists fixes which character of that
 * string belongs to which item, and both directions of the translation go through it. A save is
 * meant to run as valida, then perguntaTroca, then grava: the first returns a refusal, the second
 * tells whether a question is due, and the last writes without repeating most of those checks. A
 * loaded operator carries its raw column values, which must come back in the save so that a change
 * made elsewhere in the meantime is detected.
 */
#include "admin/Operadores.h"

#include "core/Rights.h"
#include "core/Senhas.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;

namespace Operadores {

namespace {

QStringList itens(std::initializer_list<const char*> t)
{
    QStringList r;
    for (const char* s : t)
        r << QString::fromUtf8(s);
    return r;
}

// Reads by column name, so the query must deliver the columns of kColunas. The staff member's name
// is not among them; lista adds it afterwards.
Operador deLinha(const QSqlRecord& r)
{
    Operador o;
    o.idUsuario = r.value(QStringLiteral("ID_USUARIO")).toInt();
    o.idEmpresa = r.value(QStringLiteral("ID_EMPRESA")).toInt();
    o.idFuncionario = r.value(QStringLiteral("ID_FUNCIONARIO"));
    o.nome = r.value(QStringLiteral("NOME")).toString().trimmed();
    o.nivel = r.value(QStringLiteral("NIVEL")).toString().trimmed();
    o.acesso = r.value(QStringLiteral("ACESSO")).toString();
    // Only the presence of a hash leaves this function as a flag; valida later uses it to decide
    // whether an altered operator needs a password.
    o.temSenha = !r.value(QStringLiteral("SENHA_HASH")).toString().trimmed().isEmpty();
    // These values stay untrimmed and unconverted because grava hands them to requireUnchanged for
    // comparison with the stored row. A column added to the UPDATE belongs in this list too, or a
    // concurrent change to it goes unnoticed.
    for (const char* col : { "ID_EMPRESA", "ID_FUNCIONARIO", "NOME", "NIVEL", "ACESSO", "SENHA_HASH" })
        o.carregado.insert(QString::fromLatin1(col), r.value(QString::fromLatin1(col)));
    return o;
}

// The column list for single-operator queries. lista spells out the same columns with its table
// alias, so a new column has to go into both.
const QString kColunas = QStringLiteral("ID_USUARIO, ID_EMPRESA, ID_FUNCIONARIO, NOME, NIVEL, ACESSO, SENHA_HASH");

} // namespace

QString SenhaLegadaInutilizada()
{
    return QStringLiteral("#");
}

// Operators of all companies are returned; `idEmpresa` only selects where the staff name is looked
// up. A code without a match there leaves the name empty and still keeps the operator in the list.
std::vector<Operador> lista(zk::data::Connection& c, int idEmpresa)
{
    std::vector<Operador> r;
    const auto linhas = Sql::rows(
        c, QStringLiteral("SELECT O.ID_USUARIO, O.ID_EMPRESA, O.ID_FUNCIONARIO, O.NOME, O.NIVEL, O.ACESSO, O.SENHA_HASH, "
                          "(SELECT FIRST 1 F.NOME FROM FUNCIONARIOS F WHERE F.ID_EMPRESA = :E AND F.CODIGO = O.ID_FUNCIONARIO) "
                          "AS NOME_FUNCIONARIO FROM OPERADORES O ORDER BY O.NOME"),
        {{QStringLiteral("E"), idEmpresa}});
    for (const QSqlRecord& l : linhas) {
        Operador o = deLinha(l);
        o.nomeFuncionario = l.value(QStringLiteral("NOME_FUNCIONARIO")).toString().trimmed();
        r.push_back(o);
    }
    return r;
}

// The nickname is compared as given. grava stores it trimmed and in upper case, so that is the
// form to pass.
std::optional<Operador> porNome(zk::data::Connection& c, const QString& nome)
{
    const auto linhas = Sql::rows(c, QStringLiteral("SELECT FIRST 1 ") + kColunas + QStringLiteral(" FROM OPERADORES WHERE NOME = :N"),
                                  {{QStringLiteral("N"), nome}});
    if (linhas.empty())
        return std::nullopt;
    return deLinha(linhas.front());
}

int quantidade(zk::data::Connection& c)
{
    return Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM OPERADORES")).toInt();
}

// valida relies on this to insist that SUPERVISOR is the first operator created.
bool existeSupervisor(zk::data::Connection& c)
{
    return Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM OPERADORES WHERE NOME = :N"), {{QStringLiteral("N"), kSupervisor}})
               .toInt()
           > 0;
}

QString nomeFuncionario(zk::data::Connection& c, int idEmpresa, int codigo)
{
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 NOME FROM FUNCIONARIOS WHERE ID_EMPRESA = :E AND CODIGO = :C"),
                      {{QStringLiteral("E"), idEmpresa}, {QStringLiteral("C"), codigo}})
        .toString()
        .trimmed();
}

QString razaoEmpresa(zk::data::Connection& c, int idEmpresa)
{
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL FROM CLINICA WHERE ID_EMPRESA = :E"),
                      {{QStringLiteral("E"), idEmpresa}})
        .toString()
        .trimmed();
}

// Three outcomes: no row leaves the default UsuarioInexistente with an empty operator; a row whose
// hash does not match gives SenhaInvalida; a match gives Sucesso. The operator is filled in for
// the last two, so a caller must look at `resultado` and not at whether `operador` has data.
Login verifica(zk::data::Connection& c, const QString& nome, const QString& senha)
{
    Login l;
    const auto linhas = Sql::rows(c, QStringLiteral("SELECT FIRST 1 ") + kColunas + QStringLiteral(" FROM OPERADORES WHERE NOME = :N"),
                                  {{QStringLiteral("N"), nome}});
    if (linhas.empty())
        return l;
    l.operador = deLinha(linhas.front());
    const QString hash = linhas.front().value(QStringLiteral("SENHA_HASH")).toString().trimmed();
    l.resultado = Geral::VerificaSenha(senha, hash) ? ResultadoLogin::Sucesso : ResultadoLogin::SenhaInvalida;
    return l;
}

// The table that gives meaning to the stored rights strings. An item's position is `inicio` plus
// its index, so "Setores - Total", index 3 of a block starting at 1, is position 4. Reordering,
// removing or inserting an item in the middle shifts the ones after it and silently changes the
// rights of operators already stored; add new items at the end of a block, no further than `fim`.
// Rewording a label is harmless to the stored strings.
const QList<Lista>& listas()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<Lista> t = {
        {QStringLiteral("clbCadastros"), QStringLiteral("Acessos Gerais 1"), QStringLiteral("Cadastros"), 1, 40,
         itens({"Clientes", "Empregados", "Setores - Consulta", "Setores - Total", "Funções - Consulta", "Funções - Total",
                "Usuários", "Departamentos", "Cargos dos Usuários", "Centro de Custos", "Fornecedores", "Profissionais",
                "Exames", "Agentes", "Serviços/Grupos", "EPI", "EPC", "Contas", "Bancos", "Históricos", "Anexos",
                "Ações do PCMSO", "Ações do PPRA", "Cidades", "Holdings", "Setor Econômico", "Convênios", "CNAE",
                "Representantes", "Avulso", "Categoria dos Exames"})},
        {QStringLiteral("clbFinanceiro"), QStringLiteral("Acessos Gerais 2"), QStringLiteral("Financeiro"), 41, 80,
         itens({"Contas a Pagar", "Contas a Receber", "Fluxo de Caixa", "Faturamento", "Contratos"})},
        {QStringLiteral("clbPCMSO"), QStringLiteral("Acessos Gerais 1"), QStringLiteral("PCMSO"), 81, 100,
         itens({"Geração Aut.", "Formatação", "Cronograma de Ações", "Assistente"})},
        {QStringLiteral("clbLTCAT"), QStringLiteral("Acessos Gerais 1"), QStringLiteral("LTCAT"), 116, 120, itens({"Formatação"})},
        {QStringLiteral("clbRelatorioMed"), QStringLiteral("Acessos a Relatórios"), QStringLiteral("Medicina e Segurança"), 121, 160,
         itens({"Plano Anual PCMSO", "Formulário - Ficha Médica Branco", "Formulário - Ficha Médica Preenchida",
                "Formulário - Aso em Branco", "Formulário - Aso Preenchido", "Formulário - Atestado Fonoaudiológico",
                "Formulário - Check-List do PPRA", "Fichas de EPI / Ordens de Serviço - Preenchidas",
                "Relatório Anual do PCMSO (Quadro III)", "Exames Complementares Pendentes", "Empregados Sem Ficha Médica",
                "Próximo Periódico", "Programação de Exames Complementares", "Exames Clínicos Realizados",
                "Exames Complementares Solicitados", "Listagem da Formatação", "Relatório Formatação",
                "Listagem dos Cronogramas (PPRA e PCMSO)", "Documentos Entregues", "Planilha de EPI", "PPRA", "LTCAT",
                "PPP", "Relatório de Vacinação", "Auditoria dos Exames do PCMSO/Ficha Médica", "Estatístico de Exames",
                "Auditoria do Aso", "Formulário de Encaminhamento", "Ficha de Audiometria"})},
        {QStringLiteral("clbUtilitarios"), QStringLiteral("Acessos Gerais 2"), QStringLiteral("Extras"), 161, 200,
         itens({"Organizer - Acesso", "Organizer - Parcial", "Organizer - Total", "Agendamento", "Agenda - Acesso",
                "Agenda - Parcial", "Agenda - Total", "Controle de Acess", "Troca de Usuários", "Parâmetros - Parcial",
                "Parâmetros - Total", "Estatísticas", "Desmembramento de Clientes", "Transferência de Empregados",
                "Importação de Dados", "Ajuste da Formatação (PCMSO)", "Baixa Automatica de Fichas Médicas",
                "Ajustes na Integridade - Empreg./Fichas Méd.", "Compactaçào da Formatação do PCMSO",
                "Importação de Avaliações", "Importação de Riscos", "Ajustes de Agentes",
                "Ajustes - Eliminação Empregados sem ficha.", "Ajustes - Elimina Clientes com 0 vidas",
                "Importando do VELMORAWORK", "Conversao em Lote de Clientes Coord. pra não Coord."})},
        {QStringLiteral("clbEspeciais"), QStringLiteral("Acessos Gerais 2"), QStringLiteral("Especiais"), 201, 240,
         itens({"Cad.Emp. - Ficha Médica", "Cad.Emp. - Demitidos", "Cad.Emp. - Readmitidos", "Cad.Emp. - Dem. S/ Ficha",
                "Cad.Emp. - Dem. Lote", "Cad.Emp. - Elimina", "Cad.Emp. - Elim. Lote", "Ficha Médica Parcial",
                "Ficha Médica Completa", "Alterar Valores Exames", "Cad Emp. - Vacinação", "Ficha Médica - Excluir Aso",
                "Ajustar Pastas/Cadastro", "Imprimir Assinatura no PPRA", "Reajuste de Contratos", "Recibo - Eliminar",
                "Recibo - Alterar", "Permitir Ignorar Periodicidade", "Permitir Alterar Data Convênio",
                "Permitir Edição Cabeçalho Ficha", "Permitir Baixar Fichas em Lote"})},
        {QStringLiteral("clbRelatoriosFin"), QStringLiteral("Acessos a Relatórios"), QStringLiteral("Financeiros e Administrativos"),
         241, 280,
         itens({"Contas a Pagar", "Contas Pagas", "Contas a Receber", "Contas Recebidas", "Custos",
                "Emissão eletronica de Cheques", "Etiquetas de Empregados", "Etiquetas de Aniversariantes",
                "Etiquetas de Clientes", "Clientes Sem Contratos", "Contratos Vencidos", "Descritivo dos Contratos",
                "Listagem de Empregados / Aniversariantes", "Emissão de Recibos",
                "Valor de Exames pela formatação do Cliente"})},
        {QStringLiteral("clbConvenios"), QStringLiteral("Acessos Gerais 2"), QStringLiteral("Adicionais"), 281, 290,
         itens({"Controle de Convênios", "Convênios - Eliminar Atend.", "Concede cortesia no Aso"})},
        {QStringLiteral("clbAbsenteismo"), QStringLiteral("Acessos Gerais 1"), QStringLiteral("ABSENTEÍSMO"), 291, 310,
         itens({"Cadastro de Tipos", "Cadastro de Bairros", "Cadastro de Médicos", "Cadastro de Parecer",
                "Cadastro de Emissor", "Movimentação", "Relatório"})},
        {QStringLiteral("clbeSocial"), QStringLiteral("Acessos Gerais 2"), QStringLiteral("eSocial"), 311, 320,
         itens({"eSocial (Gerenciamento)", "eSocial (Opções no Cadastro de Clientes)"})},
        {QStringLiteral("clbPGR"), QStringLiteral("Acessos Gerais 2"), QStringLiteral("PGR/GRO"), 321, 340,
         itens({"Inventário de Riscos e Plano de Ação", "Plano de Resposta de Emergência", "Declaração de Ausência de Riscos",
                "Assistente (IMPRESSÃO)"})},
    };
    return t;
}

// Contains just the positions that have an item, not the whole blocks: the first block spans 1 to
// 40 but has 31 items, so 32 to 40 are left out. CriaChave and DecodificaChave use this set as
// their filter.
QSet<int> todasPosicoes()
{
    QSet<int> r;
    for (const Lista& l : listas())
        for (int k = 0; k < l.itens.size(); ++k)
            r.insert(l.inicio + k);
    return r;
}

QString CriaChave(bool todos, const QSet<int>& marcadas)
{
    if (todos)
        return Direitos::chaveTotal();
    const QSet<int> itens = todasPosicoes();
    QString r(Rights::Tamanho, u'N');
    for (int p : marcadas)
        if (itens.contains(p) && p >= 1 && p <= Rights::Tamanho)
            r[p - 1] = u'S';
    return r;
}

// The inverse of CriaChave for item positions. Positions past the end of a short string count as
// not marked, and an "S" at a position without an item is ignored. No lower bound is tested
// because the blocks start at 1 or higher.
QSet<int> DecodificaChave(const QString& chave)
{
    QSet<int> r;
    for (int p : todasPosicoes())
        if (p <= chave.size() && chave.at(p - 1) == u'S')
            r.insert(p);
    return r;
}

// The chains are written out in full, as the function does not call itself: 163 (Organizer -
// Total) lists both 162 and 161, and 167 (Agenda - Total) both 166 and 165. A new level in a chain
// must therefore name all the levels below it. A position without a rule returns just itself.
QSet<int> implicacoes(int posicao)
{
    QSet<int> r{posicao};
    switch (posicao) {
    case 4:
        r << 3;
        break;
    case 6:
        r << 5;
        break;
    case 163:
        r << 161 << 162;
        break;
    case 162:
        r << 161;
        break;
    case 167:
        r << 165 << 166;
        break;
    case 166:
        r << 165;
        break;
    case 210:
        r << 209;
        break;
    default:
        break;
    }
    return r;
}

// The first failed check wins, so the order decides which message appears and which control gets
// the focus. An empty Recusa, which converts to false, means the save may go on.
Recusa valida(zk::data::Connection& c, const Gravacao& g)
{
    // The same normalisation as in grava, so the name checked is the name stored.
    const QString nome = g.nome.trimmed().toUpper();
    if (nome.isEmpty())
        return {QStringLiteral("Favor informar o apelido."), QStringLiteral("dbeNome")};
    // An altered operator may leave the password blank only if a hash already exists; otherwise
    // the save would leave an operator that verifica never lets in.
    const bool precisaSenha = g.inclusao || !g.tinhaSenha;
    if (g.senha.isEmpty() && precisaSenha)
        return {QStringLiteral("Favor informar a Senha"), QStringLiteral("dbeSenha")};
    // Also catches a blank password with something typed in the second field.
    if (g.senha != g.redigitada)
        return {QStringLiteral("Senha redigitada incorretamente."), QStringLiteral("edtRedigitar")};
    if (g.codigoFuncionario.trimmed().isEmpty())
        return {QStringLiteral("Usuário associado inexistente."), QStringLiteral("dbeFuncionario")};
    // While no SUPERVISOR exists, that is the only nickname accepted.
    if (!existeSupervisor(c) && nome != kSupervisor)
        return {QStringLiteral("Você deverá cadastrar primeiro uam senha com o apelido SUPERVISOR"), QString()};
    const bool existe = Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM OPERADORES WHERE NOME = :N"), {{QStringLiteral("N"), nome}})
                            .toInt()
                        > 0;
    if (existe && g.inclusao)
        return {QStringLiteral("Usuário já cadastrado."), QStringLiteral("dbeNome")};
    // Finding the name is normal when an operator keeps its own. From "ANA", saving "ana "
    // normalises to "ANA" and passes, while "BIA" is refused if another row has it.
    if (existe && !g.inclusao && nome != g.nomeOriginal.trimmed().toUpper())
        return {QStringLiteral("Você está tentanto alterar este nome de usuário para um já existente."), QStringLiteral("dbeNome")};
    if (!g.todos && g.marcadas.isEmpty())
        return {QStringLiteral("Você deve checar pelo menos uma opção"), QString()};
    if (nome == kSupervisor && !g.todos)
        return {QStringLiteral("O SUPERVISOR deverá ter nível TODOS."), QString()};
    return {};
}

// Position 169 is "Troca de Usuários" (block start 161, index 8). The question arises only for a
// restricted operator other than SUPERVISOR who has that item unmarked.
bool perguntaTroca(const Gravacao& g)
{
    return g.nome.trimmed().toUpper() != kSupervisor && !g.todos && !g.marcadas.contains(169);
}

// Expects a Gravacao that valida has accepted; the name and password rules are not repeated here.
// Insert and update share one parameter map, to which each branch adds what its own statement
// names.
int grava(zk::data::Connection& c, const Gravacao& g, QString* acessoGravado)
{
    const QString nome = g.nome.trimmed().toUpper();
    const QString acesso = CriaChave(g.todos, g.marcadas);
    bool ok = false;
    // valida only rejects a blank code. A code that is not a whole number is stopped here, before
    // anything is written.
    const int funcionario = g.codigoFuncionario.trimmed().toInt(&ok);
    if (!ok)
        throw zk::Error(QStringLiteral("Usuário associado inexistente."));
    // Hashing is done before the transaction opens, so its cost is not spent while the transaction
    // is held. A blank password leaves the hash empty, which the update below reads as "keep the
    // stored one".
    QString hash;
    if (!g.senha.isEmpty())
        hash = Geral::HashSenha(g.senha);
    zk::data::Transaction t(c);
    int id = g.idUsuario;
    zk::data::Params p = {{QStringLiteral("EMP"), g.idEmpresa},
                          {QStringLiteral("FUNC"), funcionario},
                          {QStringLiteral("NOME"), nome},
                          {QStringLiteral("NIVEL"), g.todos ? QStringLiteral("T") : QStringLiteral("R")},
                          {QStringLiteral("ACESSO"), acesso},
                          {QStringLiteral("LEGADA"), SenhaLegadaInutilizada()}};
    if (g.inclusao) {
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_USUARIO")));
        p.insert(QStringLiteral("ID"), id);
        p.insert(QStringLiteral("HASH"), hash);
        Sql::exec(c, QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, ID_FUNCIONARIO, NOME, SENHA, SENHA2, "
                                    "NIVEL, ACESSO, SENHA_HASH) VALUES (:ID, :EMP, :FUNC, :NOME, :LEGADA, :LEGADA, :NIVEL, "
                                    ":ACESSO, :HASH)"),
                  p);
    } else {
        // Runs inside the transaction and before the UPDATE; once the row was overwritten, the
        // other desk's change could no longer be seen.
        zk::data::requireUnchanged(
            c, QStringLiteral("OPERADORES"), { { QStringLiteral("ID_USUARIO"), id } }, g.carregado);
        p.insert(QStringLiteral("ID"), id);
        if (!hash.isEmpty()) {
            p.insert(QStringLiteral("HASH"), hash);
            Sql::exec(c, QStringLiteral("UPDATE OPERADORES SET ID_EMPRESA = :EMP, ID_FUNCIONARIO = :FUNC, NOME = :NOME, "
                                        "SENHA = :LEGADA, SENHA2 = :LEGADA, NIVEL = :NIVEL, ACESSO = :ACESSO, "
                                        "SENHA_HASH = :HASH WHERE ID_USUARIO = :ID"),
                      p);
        } else {
            // Without a new password SENHA_HASH is left out of the statement, so the stored hash
            // survives, while the legacy columns are still overwritten.
            Sql::exec(c, QStringLiteral("UPDATE OPERADORES SET ID_EMPRESA = :EMP, ID_FUNCIONARIO = :FUNC, NOME = :NOME, "
                                        "SENHA = :LEGADA, SENHA2 = :LEGADA, NIVEL = :NIVEL, ACESSO = :ACESSO "
                                        "WHERE ID_USUARIO = :ID"),
                      p);
        }
    }
    t.commit();
    // Filled only after the commit, so a failed save leaves the caller's string as it was.
    if (acessoGravado)
        *acessoGravado = acesso;
    return id;
}

// The name is read from the table by id, so the refusal does not depend on what the screen shows.
// An id that no longer exists deletes nothing and raises no error.
void elimina(zk::data::Connection& c, int idUsuario)
{
    const QString nome = Sql::value(c, QStringLiteral("SELECT NOME FROM OPERADORES WHERE ID_USUARIO = :ID"),
                                    {{QStringLiteral("ID"), idUsuario}})
                             .toString()
                             .trimmed();
    if (nome == kSupervisor)
        throw zk::Error(QStringLiteral("Este usuário não pode ser eliminado."));
    zk::data::Transaction t(c);
    Sql::exec(c, QStringLiteral("DELETE FROM OPERADORES WHERE ID_USUARIO = :ID"), {{QStringLiteral("ID"), idUsuario}});
    t.commit();
}

} // namespace Operadores
