/*
 * Loads the parameters screen's data into one Parametros struct, validates it and saves it back as
 * a unit. The data comes from a row per company and user, a general row, one row per print layout
 * and the SUPERVISOR's anamnesis row. carrega keeps an as-read copy beside each editable row;
 * grava compares those copies with the database before writing and refreshes them afterwards, so
 * the same struct can be saved again. Rows travel as maps keyed by upper-case column name, and a
 * column missing from a map is a column the save leaves alone. The rest computes QR item codes,
 * agenda limits and default or derived print positions.
 */
#include "admin/ParametrosRegras.h"

#include "admin/SenhaEmail.h"
#include "core/GeralNumeracao.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlField>
#include <QSqlRecord>

namespace ParametrosRegras {

using zk::data::Connection;
using zk::data::Params;
namespace Sql = zk::data::Sql;
namespace P = TabelaParametros::P;
namespace G = TabelaParametros::G;

namespace {

QString S(const char* s)
{
    return QString::fromUtf8(s);
}

// Written by grava when the payment place of the boleto is blank.
const QString LocalPagamentoPadrao = S("CASAS LOTÉRICAS, AGENCIAS DA CAIXA E REDE BANCÁRIA");

// Every column of a table, as the database lists them.
QStringList colunas(Connection& c, const QString& tabela)
{
    // A table name cannot be a bound parameter and is joined into the SQL text, so it must pass as
    // an identifier first.
    Sql::requireIdentifier(tabela);
    // FIRST 0 fetches no rows; the result still describes the columns, which is all that is
    // needed.
    QSqlQuery q = Sql::exec(c, QStringLiteral("SELECT FIRST 0 * FROM ") + tabela);
    QStringList out;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        out << r.fieldName(i).toUpper();
    return out;
}

// Upper-case keys match those from colunas; gravaLinha would skip a key in another case.
QVariantMap registroParaMapa(const QSqlRecord& r)
{
    QVariantMap m;
    for (int i = 0; i < r.count(); ++i)
        m.insert(r.fieldName(i).toUpper(), r.value(i));
    return m;
}

// Gives a new row all its columns, set to null, so that defaults can be laid over it and the rest
// is stored as null.
QVariantMap linhaVazia(Connection& c, const QString& tabela)
{
    QVariantMap m;
    for (const QString& col : colunas(c, tabela))
        m.insert(col, QVariant());
    return m;
}

// Tells "no row" (nullopt) apart from a row full of nulls; carrega creates the missing row in the
// first case only.
std::optional<QVariantMap> primeiraLinha(Connection& c, const QString& sql, const Params& params = {})
{
    const auto rows = Sql::rows(c, sql, params);
    if (rows.empty())
        return std::nullopt;
    return registroParaMapa(rows.front());
}

// Writes a row: the columns are the table's own (checked identifiers), the
// values bound parameters.
void gravaLinha(Connection& c, const QString& tabela, const QString& campoChave, const QVariantMap& linha, bool novo)
{
    Sql::requireIdentifier(tabela);
    const QStringList existentes = colunas(c, tabela);
    Params params;
    QStringList cols;
    int n = 0;
    for (auto it = linha.cbegin(); it != linha.cend(); ++it) {
        // Entries that are not columns of this table are skipped silently, so a map may carry
        // extra keys, but a misspelt column is lost without an error.
        if (!existentes.contains(it.key()))
            continue;
        Sql::requireIdentifier(it.key());
        // In an update the key goes into the WHERE clause, not into SET.
        if (!novo && it.key() == campoChave)
            continue;
        // The counter advances only for accepted columns, so P0 to P(n-1) line up with the indexes
        // of `cols`. If the second of three keys is skipped, the other two become P0 and P1.
        const QString nome = QStringLiteral("P%1").arg(n++);
        cols << it.key();
        params.insert(nome, it.value());
    }
    QString sql;
    if (novo) {
        QStringList marcas;
        for (int i = 0; i < n; ++i)
            marcas << QStringLiteral(":P%1").arg(i);
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, cols.join(QStringLiteral(", ")),
                                                                     marcas.join(QStringLiteral(", ")));
        Sql::exec(c, sql, params);
        return;
    }
    QStringList sets;
    for (int i = 0; i < cols.size(); ++i)
        sets << QStringLiteral("%1 = :P%2").arg(cols.at(i)).arg(i);
    params.insert(QStringLiteral("CHAVE"), linha.value(campoChave));
    sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :CHAVE").arg(tabela, sets.join(QStringLiteral(", ")), campoChave);
    // The row must exist: an update that does not hit exactly one row is an error, which makes
    // grava abandon the whole save.
    if (Sql::execAffected(c, sql, params) != 1)
        throw zk::Error(S("Os parâmetros não puderam ser gravados."), tabela + QStringLiteral(": linha não encontrada"));
}

int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

// An empty name means that the layout's first row gets the fixed key 1 instead of a generated one.
QString generatorDe(Layout l)
{
    switch (l) {
    case Layout::Cheque:
        return QStringLiteral("CODIGO_CHEQUE");
    case Layout::AsoConfiguracao:
        return QStringLiteral("CODIGO_ASO_CONFIGURACAO");
    default:
        return {};
    }
}

// Expands each item into two columns by adding the suffixes. A negative number leaves that column
// out: {"UF", -1, 15} with "_LIN" and "_COL" yields only UF_COL = 15.
QVariantMap pares(std::initializer_list<std::tuple<const char*, int, int>> itens, const char* sufL, const char* sufC)
{
    QVariantMap m;
    for (const auto& [nome, l, col] : itens) {
        if (l >= 0)
            m.insert(S(nome) + S(sufL), l);
        if (col >= 0)
            m.insert(S(nome) + S(sufC), col);
    }
    return m;
}

// The order is the numbering: carrega stores entry i in RESPOSTA_ plus i + 1 on two digits, so the
// last of the 14 goes to RESPOSTA_14. Removing or inserting an entry moves the ones after it to
// other questions.
const QStringList RespostasPadrao = {
    S("nega queixas ocupacionais; nega uso med; uso social alcool; nega alergia pele/respiratória/medicamentosa; "
      "exercício físico ocasional"),
    S("nega acidente/afastamento em funções ant."),
    S("nega; nega cirurgias"),
    S("nega"),
    S("nega Q/I; visão/audição s/ alts; EF = BEG,normocorado, eupneico, consciente, orientado, afebril."),
    S("nega dor, cansaço, palpitações, dispnéia, tabagismo; ACV: RCR, em 2T, BNF, sem sopros.; AR: MVF, sem RA."),
    S("nega Q/I; ritmo intestinal/urinário nl; nega herniações; EF = s/alts"),
    S("nega sintomas; ritmo urinário nl"),
    S("nega dor na coluna/articular/muscular; cãimbras; formigamentos; nega fratura/luxação; EF = s/ alts"),
    S("nega dispnéia, tabagismo"),
    S("nega varizes, dor/edema; EF = perfundidos, sem edema."),
    QString(),
    S("nega cefaléia, desmaios, convulsões, tremores; sono, humor s/ alts"),
    S("emitido aso"),
};

// Positions written when a header row is first created.
QVariantMap cabecalhoInicial()
{
    // Used by carrega only; restauraLayout writes the different numbers of valoresPadrao. The
    // DATA_ADM columns are not given here and stay null, so posicoesAdmissao derives them from the
    // birth date.
    return pares({{"NOME", 110, 68}, {"DATA_NASC_D", 110, 580}, {"DATA_NASC_M", 110, 616}, {"DATA_NASC_A", 110, 646},
                  {"IDADE", 110, 710}, {"RG_CTPS", 135, 85}, {"NATURAL", 135, 352}, {"SEXO_M", 145, 667},
                  {"SEXO_F", 145, 715}, {"MAE", 164, 59}, {"FUNCAO", 190, 77}, {"SETOR", 190, 419},
                  {"EMPRESA", 217, 85}, {"DATA_EXAME_D", 217, 660}, {"DATA_EXAME_M", 217, 690},
                  {"DATA_EXAME_A", 217, 720}, {"ADMISSIONAL", 240, 120}, {"PERIODICO", 240, 223},
                  {"MUDANCA", 240, 325}, {"RETORNO", 240, 470}, {"DEMISSIONAL", 240, 615}},
                 "_L", "_C");
}

ErroValidacao erroDias(const char* msg, const char* pagina, const char* campo)
{
    return {S(msg), S(pagina), S(campo)};
}

// Null until registraPreview is called, so a caller of preview() must test it.
PreviewLayout g_preview = nullptr;

} // namespace

QString tabela(Layout l)
{
    switch (l) {
    case Layout::Cabecalho:
        return QStringLiteral("CONFIGURA_CABECALHO");
    case Layout::AsoEspecifico4:
        return QStringLiteral("CONFIGURA_ASO_ESPECIFICO_4");
    case Layout::NotaFiscal:
        return QStringLiteral("NOTA_FISCAL_CONFIGURACAO");
    case Layout::Cheque:
        return QStringLiteral("CHEQUE_CONFIG");
    case Layout::AsoConfiguracao:
        return QStringLiteral("ASO_CONFIGURACAO");
    }
    return {};
}

// Names the column used to order, find and update the layout's row. It must agree with the key
// valoresPadrao puts in the map, since restauraLayout looks that key up under this name.
QString chave(Layout l)
{
    switch (l) {
    case Layout::Cabecalho:
        return QStringLiteral("ID_CABECALHO");
    case Layout::AsoEspecifico4:
        return QStringLiteral("ID_ASO");
    default:
        return QStringLiteral("ID_CODIGO");
    }
}

const QList<Layout>& layouts()
{
    static const QList<Layout> todos = {Layout::Cabecalho, Layout::AsoEspecifico4, Layout::NotaFiscal, Layout::Cheque,
                                        Layout::AsoConfiguracao};
    return todos;
}

// Returns plain values without touching the database. Header, model 4 and invoice include their
// key, 1; AsoConfiguracao leaves it to the generator in carrega, and Cheque has no default
// positions at all.
QVariantMap valoresPadrao(Layout l)
{
    QVariantMap m;
    switch (l) {
    case Layout::Cabecalho:
        m = pares({{"NOME", 90, 68}, {"DATA_NASC_D", 90, 580}, {"DATA_NASC_M", 90, 613}, {"DATA_NASC_A", 90, 643},
                   {"IDADE", 90, 695}, {"RG_CTPS", 116, 85}, {"NATURAL", 116, 352}, {"SEXO_M", 116, 667},
                   {"SEXO_F", 116, 705}, {"MAE", 139, 59}, {"FUNCAO", 165, 77}, {"SETOR", 165, 419},
                   {"EMPRESA", 190, 85}, {"DATA_EXAME_D", 190, 660}, {"DATA_EXAME_M", 190, 690},
                   {"DATA_EXAME_A", 190, 715}, {"ADMISSIONAL", 215, 112}, {"PERIODICO", 215, 221},
                   {"MUDANCA", 215, 321}, {"RETORNO", 215, 461}, {"DEMISSIONAL", 215, 616}},
                  "_L", "_C");
        // The explicit nulls read as 0 in posicoesAdmissao, which then works out the admission
        // date's place itself.
        for (const char* a : {"DATA_ADM_D", "DATA_ADM_M", "DATA_ADM_A"}) {
            m.insert(S(a) + QStringLiteral("_L"), QVariant());
            m.insert(S(a) + QStringLiteral("_C"), QVariant());
        }
        m.insert(QStringLiteral("ID_CABECALHO"), 1);
        break;
    case Layout::AsoEspecifico4:
        m = pares({{"NOME", 91, 170}, {"SEXO", 91, 533}, {"DATA_NASC", 91, 624}, {"DOCUMENTO", 128, 170},
                   {"ESTADO_CIVIL", 126, 352}, {"SETOR", 165, 170}, {"FUNCAO", 165, 436}, {"DESC_EXAME", 209, 170},
                   {"DATA_EXAME", 209, 441}, {"EMPRESA", 387, 428}, {"OBS", 451, 170}, {"DATA_VALIDADE", 209, 568},
                   {"RISCO", 252, 170}, {"EXAME_COMPL", 252, 429}, {"MEDICO_EXAMINA", 347, 429},
                   {"DATA_EXTENSO", 487, 170}},
                  "_L", "_C");
        m.insert(QStringLiteral("ESPACO_2_VIAS"), 142);
        m.insert(QStringLiteral("ID_ASO"), 1);
        break;
    case Layout::NotaFiscal:
        m = pares({{"NUMERO", 0, 53}, {"DATA_EMISSAO", 8, 55}, {"NOME", 10, 12}, {"END", 11, 12}, {"CIDADE", 12, 12},
                   {"UF", -1, 15}, {"CEP", -1, 11}, {"CNPJ_CPF", 13, 12}, {"INSC_EST", -1, 14},
                   {"INSC_MUNIC", -1, 14}, {"COND_PGTO", 14, 12}, {"FONE", -1, 16}, {"ITENS_QTD", 17, 2},
                   {"ITENS_UN", -1, 10}, {"ITENS_DESCRICAO", -1, 17}, {"ITENS_VLR_UNIT", -1, 11},
                   {"ITENS_VLR_TOT", -1, 7}, {"ISSQN_BASE_CALC", 41, 5}, {"ISSQN_ALIQ", -1, 32},
                   {"ISSQN_VLR_UN", -1, 45}, {"TOTAL_NOTA", 42, 92}},
                  "_LIN", "_COL");
        m.insert(QStringLiteral("ID_CODIGO"), 1);
        break;
    case Layout::AsoConfiguracao:
        m = pares({{"NOME", 7, 8}, {"DT_NASC", 7, 59}, {"EMPRESA", 8, 8}, {"ESTADO_CIVIL", 8, 53}, {"FUNCAO", 9, 8},
                   {"SETOR", 9, 37}, {"DOC_IDENT", 10, 19}, {"RISCOS", 13, 2}, {"TIPO_EXAME_CLINICO", 17, 128},
                   {"APTO", 24, 21}, {"INAPTO", 24, 38}, {"EXAMES_COMPL", 28, 2}, {"OBS", 36, 12},
                   {"DATA_EMISSAO", 39, 140}, {"NOME_DECLARACAO", 40, 4}, {"MEDICO_COORD", 42, 15},
                   {"MEDICO_EXAMI", 43, 15}, {"MENSAGEM_ASO", 45, -1}},
                  "_L", "_C");
        break;
    case Layout::Cheque:
        break;
    }
    return m;
}

// Pairs of id and description. The screen's choice returns to grava as a description, which is
// looked up again there.
Lista bancos(Connection& c)
{
    Lista l;
    for (const auto& r : Sql::rows(c, QStringLiteral("SELECT ID_BANCO, DESCRICAO_BANCO FROM BANCOS ORDER BY DESCRICAO_BANCO")))
        l << qMakePair(r.value(0).toInt(), r.value(1).toString());
    return l;
}

namespace {
// Active professionals of the given one-letter types; each type is its own
// parameter of the CHAR(1) column.
Lista medicos(Connection& c, const QStringList& tipos, bool soExaminadores)
{
    // The types are bound as T0, T1 and so on, one marker each. At least one type is needed,
    // because an empty IN () is not valid SQL.
    Params params;
    QStringList marcas;
    for (const QString& t : tipos) {
        const QString nome = QStringLiteral("T%1").arg(marcas.size());
        marcas << QLatin1Char(':') + nome;
        params.insert(nome, t);
    }
    QString sql = QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE (INATIVO IS NULL OR INATIVO <> 1) "
                                 "AND TIPO IN (%1)")
                      .arg(marcas.join(QStringLiteral(", ")));
    if (soExaminadores)
        sql += QStringLiteral(" AND (NAO_E_MEDICO_EXAMINADOR IS NULL OR NAO_E_MEDICO_EXAMINADOR = 0)");
    sql += QStringLiteral(" ORDER BY NOME");
    Lista l;
    for (const auto& r : Sql::rows(c, sql, params))
        l << qMakePair(r.value(0).toInt(), r.value(1).toString());
    return l;
}

// Turns the name chosen on the screen back into an id. If several active professionals share the
// name, the lowest id wins; an empty, unknown or inactive name gives 0.
int idMedicoAtivo(Connection& c, const QString& nome)
{
    if (nome.isEmpty())
        return 0;
    return inteiro(Sql::value(c, QStringLiteral("SELECT FIRST 1 ID_MEDICO FROM MEDICO WHERE NOME = :NOME AND "
                                                "(INATIVO IS NULL OR INATIVO <> 1) ORDER BY ID_MEDICO"),
                              {{QStringLiteral("NOME"), nome}}));
}
} // namespace

Lista medicosCoordenadores(Connection& c)
{
    return medicos(c, { QStringLiteral("M") }, false);
}

// The one list that also leaves out professionals flagged as not being examiners.
Lista medicosExaminadores(Connection& c)
{
    return medicos(c, { QStringLiteral("M"), QStringLiteral("P") }, true);
}

Lista engenheirosSeguranca(Connection& c)
{
    return medicos(c, { QStringLiteral("E"), QStringLiteral("T") }, false);
}

// Returns -1 when the id is not in the list, for instance a stored professional who has since
// become inactive.
int indicePorId(const Lista& lista, int id)
{
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i).first == id)
            return i;
    return -1;
}

// Treats missing rows in two ways. Missing user and general rows are only prepared in memory and
// flagged as new, to be inserted by grava; missing layout and anamnesis rows are inserted and
// committed right here. Loading can therefore write to the database, and later code may assume
// that the layout rows exist.
Parametros carrega(Connection& c, int idEmpresaSel, int idUsuarioSel)
{
    Parametros p;
    if (const ParametrosUsuario r = ParametrosUsuario::le(c, idEmpresaSel, idUsuarioSel); r.existe()) {
        p.parametro = r.colunas();
        p.parametroLido = p.parametro;
    } else {
        p.parametroNovo = true;
        // The layering matters: nulls for all columns first, then the defaults, then the ids, each
        // overwriting the one before.
        p.parametro = linhaVazia(c, QStringLiteral("PARAMETROS"));
        p.parametro.insert(TabelaParametros::padroes(TabelaParametros::Linha::Usuario));
        p.parametro.insert(P::ID_EMPRESA, idEmpresaSel);
        p.parametro.insert(P::ID_USUARIO, idUsuarioSel);
    }
    // Set after the as-read copy was taken, so this change is saved later but is not mistaken for
    // one made by another desk.
    p.parametro.insert(P::EMPRESA_ATUAL, idEmpresaSel);

    if (const ParametrosGerais r = ParametrosGerais::le(c); r.existe()) {
        p.geral = r.colunas();
        p.geralLido = p.geral;
    } else {
        p.geralNovo = true;
        p.geral = linhaVazia(c, QStringLiteral("PARAMETROS_GERAIS"));
        p.geral.insert(TabelaParametros::padroes(TabelaParametros::Linha::Geral));
        p.geral.insert(G::ID_EMPRESA, idEmpresaSel);
    }
    // A blank print type is shown as "1"; the as-read copy keeps the blank, which is what the
    // table still holds.
    if (p.geral.value(G::ASO_TIPO_IMPRESSAO).toString().trimmed().isEmpty())
        p.geral.insert(G::ASO_TIPO_IMPRESSAO, QStringLiteral("1"));
    p.clienteSemContratoAntigo = p.geral.value(G::NOME_CLIENTE_SEM_CONTRATO).toString();
    // The number shown comes from the numbering code and replaces the row's own value. It is
    // remembered so that grava can tell whether the user edited it.
    p.numeroAsoLido = Geral::ultimoNumeroAso(c);
    p.geral.insert(G::NUMERO_ASO, p.numeroAsoLido);
    // The stored password never reaches the screen.
    p.geral.remove(G::EMAIL_USUARIO_PASSWORD);

    p.usarConfiguracaoQr = inteiro(p.g(G::MOSTRAR_ITENS_CONF_QRCODE)) >= 1;
    p.itensQr = itensDoCodigo(p.g(G::ITENS_MOSTRAR_QRCODE).toString());

    // Shared defaults that must exist before the screen edits them.
    {
        // One transaction covers the creation of all missing rows, so a failure midway does not
        // leave just some of them.
        zk::data::Transaction t(c);
        for (Layout l : layouts()) {
            const QString tab = tabela(l);
            if (auto r = primeiraLinha(c, QStringLiteral("SELECT FIRST 1 * FROM %1 ORDER BY %2").arg(tab, chave(l)))) {
                p.layout.insert(l, *r);
                p.layoutLido.insert(l, *r);
                continue;
            }
            QVariantMap linha = linhaVazia(c, tab);
            const QVariantMap padrao = l == Layout::Cabecalho ? cabecalhoInicial() : valoresPadrao(l);
            for (auto it = padrao.cbegin(); it != padrao.cend(); ++it)
                linha.insert(it.key(), it.value());
            const QString gen = generatorDe(l);
            // Set after the defaults, so a generated key has the last word over one from
            // valoresPadrao.
            linha.insert(chave(l), gen.isEmpty() ? 1 : Sql::nextId(c, gen));
            gravaLinha(c, tab, chave(l), linha, true);
            p.layout.insert(l, linha);
            // Read back instead of copying `linha`: the later comparison needs the values as the
            // database returns them, whose types can differ from the ones sent.
            p.layoutLido.insert(l, zk::data::loadRow(c, tab, { { chave(l), linha.value(chave(l)) } }));
        }
        if (auto r = primeiraLinha(c, QStringLiteral("SELECT FIRST 1 * FROM FICHA_MEDICA_CONFIG WHERE CRIADOR = :C "
                                                     "ORDER BY ID_CODIGO"),
                                   {{QStringLiteral("C"), QStringLiteral("SUPERVISOR")}})) {
            p.anamnese = *r;
            p.anamneseLida = *r;
        } else {
            QVariantMap linha = linhaVazia(c, QStringLiteral("FICHA_MEDICA_CONFIG"));
            linha.insert(QStringLiteral("ID_CODIGO"), Sql::nextId(c, QStringLiteral("CODIGO_ANAMNESE_PERGUNTAS")));
            linha.insert(QStringLiteral("CRIADOR"), QStringLiteral("SUPERVISOR"));
            // The number is padded to two digits, so index 0 gives RESPOSTA_01 and index 9 gives
            // RESPOSTA_10.
            for (int i = 0; i < RespostasPadrao.size(); ++i)
                linha.insert(QStringLiteral("RESPOSTA_%1").arg(i + 1, 2, 10, QLatin1Char('0')), RespostasPadrao.at(i));
            gravaLinha(c, QStringLiteral("FICHA_MEDICA_CONFIG"), QStringLiteral("ID_CODIGO"), linha, true);
            p.anamnese = linha;
            p.anamneseLida = zk::data::loadRow(c, QStringLiteral("FICHA_MEDICA_CONFIG"),
                { { QStringLiteral("ID_CODIGO"), linha.value(QStringLiteral("ID_CODIGO")) } });
        }
        t.commit();
    }
    return p;
}

// Reports only the first failure, with the page and field to show. Call it before grava, which
// does not check these ranges.
std::optional<ErroValidacao> valida(const Parametros& p)
{
    // Both ends are allowed: with 5 and 15, the values 5 and 15 pass and 4 and 16 fail. An empty
    // field counts as 0 and is refused.
    auto fora = [&](const char* col, int min, int max) {
        const int v = inteiro(p.g(S(col)));
        return v < min || v > max;
    };
    if (fora("ESOCIAL_AVISAR_DIAS_ANTES", 5, 15))
        return erroDias("A quantidade de dias deve estar entre 5 e 15.", "eSocial", "ESOCIAL_AVISAR_DIAS_ANTES");
    if (fora("PGR_AVISAR_DIAS_ANTES", 5, 15))
        return erroDias("A quantidade de dias deve estar entre 5 e 15.", "PGR", "PGR_AVISAR_DIAS_ANTES");
    if (fora("PCMSO_AVISAR_DIAS_ANTES", 10, 30))
        return erroDias("A quantidade de dias deve estar entre 10 e 30.", "Sistema (Página 6)",
                        "PCMSO_AVISAR_DIAS_ANTES");
    return std::nullopt;
}

// Checks one field at a time; an empty result means accepted. `horaDoMinuto` matters only for the
// two minute fields, where the hour limit has to include the minutes: 12:00 is a valid first time,
// while 12:10 is not. A change of the hour alone does not recheck the minutes, so the caller has
// to validate both.
QString validaAgenda(CampoAgenda campo, int valor, int horaDoMinuto)
{
    switch (campo) {
    case CampoAgenda::Intervalo:
        if (valor < 5)
            return S("Intervalo mínimo 5 minutos.");
        if (valor > 45)
            return S("Intervalo máximo 45 minutos.");
        break;
    case CampoAgenda::PrimeiraHora:
        if (valor < 6)
            return S("Primeiro horário deve ser maior ou igual a 6 horas.");
        if (valor > 12)
            return S("Primeiro horário deve ser menor ou igual a 12 horas.");
        break;
    case CampoAgenda::PrimeiroMinuto:
        if (horaDoMinuto == 12 && valor > 0)
            return S("Primeiro horário deve ser menor ou igual a 12 horas.");
        break;
    case CampoAgenda::UltimaHora:
        if (valor < 13)
            return S("Último horário deve ser maior ou igual a 13 horas.");
        if (valor > 18)
            return S("Último horário deve ser menor ou igual a 18 horas.");
        break;
    case CampoAgenda::UltimoMinuto:
        if (horaDoMinuto == 18 && valor > 0)
            return S("Último horário deve ser menor ou igual a 18 horas.");
        break;
    }
    return {};
}

// Writes the ticked items as numbers counted from 1, on three digits, each after an underscore:
// items 1, 3 and 14 give "_001_003_014". Entries past the fifteenth are ignored, and nothing
// ticked gives an empty string.
QString codigoItensQr(const QList<bool>& itens)
{
    QString s;
    for (int i = 0; i < itens.size() && i < 15; ++i)
        if (itens.at(i))
            s += QStringLiteral("_%1").arg(i + 1, 3, 10, QLatin1Char('0'));
    return s;
}

// Reverses codigoItensQr by searching for each three-digit number. The underscores keep the digits
// of neighbouring numbers apart, so "_001_003" cannot be mistaken for another item. The result has
// 15 entries whatever the text holds.
QList<bool> itensDoCodigo(const QString& codigo)
{
    QList<bool> out(15, false);
    for (int i = 0; i < 15; ++i)
        out[i] = codigo.contains(QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    return out;
}

// The order of the text is not the order of the items: site (index 13) and e-mail (index 14) come
// first, followed by a blank line, then the other 13. With items 1 and 14 ticked the result is
// "[Site]", a blank line and "[Empresa]". value() reads a list that is too short as unticked.
QString textoQr(const QList<bool>& itens)
{
    static const QStringList nomes = {S("[Empresa]"), S("[Nome do Empregado]"), S("[Setor]"), S("[Funcao]"),
                                      S("[Data de Nascimento]"), S("[CPF]"), S("[Exame Ocupacional]"),
                                      S("[Data da Realização]"), S("[Data da Conclusão]"), S("[Data da Validade]"),
                                      S("[Riscos Ocupacionais]"), S("[Exames Complementares]"), S("[Observações]")};
    QString t;
    const bool site = itens.value(13), email = itens.value(14);
    if (site)
        t += QStringLiteral("[Site]\n");
    if (email)
        t += QStringLiteral("[Email]\n");
    if (site || email)
        t += QLatin1Char('\n');
    for (int i = 0; i < nomes.size(); ++i)
        if (itens.value(i))
            t += nomes.at(i) + QLatin1Char('\n');
    return t;
}

// The total in the text is written out while the subtraction uses the constant, so a new limit
// must be changed in both. A text over the limit gives a negative number.
QString restamCaracteres(int tamanho)
{
    return QStringLiteral("Restam %1 de 4.296 caracteres.").arg(MaxCaracteresQr - tamanho);
}

// A field is required only when its item is ticked. If both are missing, the site is reported
// first.
QString checaSiteEmail(const QList<bool>& itens, const QString& site, const QString& email)
{
    if (itens.value(13) && site.trimmed().isEmpty())
        return QStringLiteral("Favor preencher o campo \"Site Aso A4\"");
    if (itens.value(14) && email.trimmed().isEmpty())
        return QStringLiteral("Favor preencher o campo \"Email Aso A4\"");
    return {};
}

namespace {

// The one-column key map that requireUnchanged and loadRow look a row up by.
QVariantMap chaveDe(const QString& coluna, const QVariantMap& linha)
{
    return { { coluna, linha.value(coluna) } };
}

// Refuses the save when another desk changed (or removed) a loaded row, or
// created a row this save would create.
void exigeInalterados(Connection& c, const Parametros& n)
{
    namespace D = zk::data;
    // A new row has no as-read copy to compare with. The test is instead whether a row for the
    // same company and user has appeared since the load, which would otherwise end up duplicated.
    if (n.parametroNovo) {
        if (Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"),
                { { QStringLiteral("E"), n.p(P::ID_EMPRESA) }, { QStringLiteral("U"), n.p(P::ID_USUARIO) } })
                .toInt()
            > 0)
            throw zk::ConflictError(QStringLiteral("PARAMETROS"));
    } else {
        D::requireUnchanged(c, QStringLiteral("PARAMETROS"), chaveDe(P::ID_PARAMETRO, n.parametro), n.parametroLido);
    }
    if (n.geralNovo) {
        if (ParametrosGerais::le(c).existe())
            throw zk::ConflictError(QStringLiteral("PARAMETROS_GERAIS"));
    } else {
        D::requireUnchanged(c, QStringLiteral("PARAMETROS_GERAIS"), chaveDe(G::ID_CODIGO, n.geral), n.geralLido);
    }
    for (auto it = n.layout.cbegin(); it != n.layout.cend(); ++it)
        D::requireUnchanged(c, tabela(it.key()), chaveDe(chave(it.key()), it.value()), n.layoutLido.value(it.key()));
    // An empty map means that no anamnesis was loaded, so there is nothing to compare; grava skips
    // its write on the same condition.
    if (!n.anamnese.isEmpty())
        D::requireUnchanged(
            c, QStringLiteral("FICHA_MEDICA_CONFIG"), chaveDe(QStringLiteral("ID_CODIGO"), n.anamnese), n.anamneseLida);
}

} // namespace

// Works on a copy and assigns it back only after the commit, so `p` changes completely or not at
// all. Inside one transaction it checks for changes by others, resolves names to ids, writes the
// rows and reads them back as the new comparison copies. Run valida first.
void grava(Connection& c, Parametros& p)
{
    Parametros n = p; // edits stay untouched in `p` when the save fails
    // Both references point into the copy `n`, so what is set through them is what gravaLinha
    // stores and what finally reaches `p`.
    QVariantMap& g = n.geral;
    QVariantMap& pr = n.parametro;

    g.insert(G::ES1_TIPO_AMBIENTE, 1);
    g.insert(G::MOSTRAR_ITENS_CONF_QRCODE, n.usarConfiguracaoQr ? 1 : 0);
    g.insert(G::ITENS_MOSTRAR_QRCODE, codigoItensQr(n.itensQr));
    if (inteiro(g.value(G::DIA_PAGAMENTO_BOLETO)) <= 0)
        g.insert(G::DIA_PAGAMENTO_BOLETO, 5);
    if (g.value(G::LOCAL_PAGAMENTO_BOLETO).toString().trimmed().isEmpty())
        g.insert(G::LOCAL_PAGAMENTO_BOLETO, LocalPagamentoPadrao);
    // The lowest number stored is 1. If 0 was loaded and left alone, it becomes 1 here, differs
    // from numeroAsoLido and is therefore also passed to the numbering code below.
    if (inteiro(g.value(G::NUMERO_ASO)) <= 0)
        g.insert(G::NUMERO_ASO, 1);

    try {
        zk::data::Transaction t(c);
        // Comes before any write and inside the transaction; afterwards the rows would hold this
        // save's own values and a foreign change would be hidden.
        exigeInalterados(c, n);
        // No value means the bank stays as stored. A description that matches no bank stores 0.
        if (n.banco)
            g.insert(G::ID_BANCO_PADRAO,
                inteiro(Sql::value(c,
                    QStringLiteral("SELECT FIRST 1 ID_BANCO FROM BANCOS WHERE DESCRICAO_BANCO = :D "
                                   "ORDER BY ID_BANCO"),
                    { { QStringLiteral("D"), *n.banco } })));
        // carrega took the password column out of the map, so without a new password gravaLinha
        // does not mention it and the stored one remains. A null put in the map is different: it
        // overwrites the column.
        if (!n.novaSenhaEmail.isEmpty()) {
            // Without the installation's key nothing is stored: the password
            // typed is kept for this run only.
            const QString guardada = SenhaEmail::protege(n.novaSenhaEmail);
            g.insert(G::EMAIL_USUARIO_PASSWORD,
                guardada.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(guardada));
        }

        const QString novoNome = g.value(G::NOME_CLIENTE_SEM_CONTRATO).toString();
        // The client row is found by its old name, so a rename has to reach CLIENTE in the same
        // transaction, or the next rename would find no row. An empty old name is skipped, as it
        // would select clients with a blank name.
        if (novoNome != n.clienteSemContratoAntigo && !n.clienteSemContratoAntigo.isEmpty()) {
            Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = :NOVO, ATIVO = 'S', CNAE = '99999', "
                                        "CNAE_SETOR_ECONOMICO = '99' WHERE RAZAO_SOCIAL = :ANTIGO"),
                      {{QStringLiteral("NOVO"), novoNome}, {QStringLiteral("ANTIGO"), n.clienteSemContratoAntigo}});
        }

        // A list that could not be loaded keeps the stored professional.
        const std::pair<const char*, const std::optional<QString>*> listas[] = {
            { "MEDICO_COORDENADOR", &n.medicoCoordenador },
            { "AGENDAMENTO_MEDICO_ATUAL", &n.medicoExaminador },
            { "ENGENHEIRO_DE_SEGURANCA", &n.engenheiroSeguranca },
        };
        for (const auto& [coluna, texto] : listas)
            if (texto->has_value())
                pr.insert(S(coluna), idMedicoAtivo(c, **texto));

        // Keys are drawn only at the point of writing. They go into the copy, so after a failed
        // save `p` is still marked as new and draws a fresh key next time.
        if (n.parametroNovo)
            pr.insert(P::ID_PARAMETRO, Sql::nextId(c, QStringLiteral("CODIGO_PARAMETROS")));
        gravaLinha(c, QStringLiteral("PARAMETROS"), P::ID_PARAMETRO, pr, n.parametroNovo);
        if (n.geralNovo)
            g.insert(G::ID_CODIGO, Sql::nextId(c, QStringLiteral("CODIGO_PARAMETROS_GERAIS")));
        gravaLinha(c, QStringLiteral("PARAMETROS_GERAIS"), G::ID_CODIGO, g, n.geralNovo);
        // The numbering is set only when the number differs from the one loaded: 500 loaded and
        // 500 saved makes no call, 600 does.
        const int numeroAso = inteiro(g.value(G::NUMERO_ASO));
        if (numeroAso != n.numeroAsoLido)
            Geral::defineUltimoNumeroAso(c, numeroAso);
        // Plain updates, since carrega already created any missing layout row.
        for (auto it = n.layout.cbegin(); it != n.layout.cend(); ++it)
            gravaLinha(c, tabela(it.key()), chave(it.key()), it.value(), false);
        if (!n.anamnese.isEmpty())
            gravaLinha(c, QStringLiteral("FICHA_MEDICA_CONFIG"), QStringLiteral("ID_CODIGO"), n.anamnese, false);

        // What is stored now is what a later save of this struct compares with.
        n.parametroLido = zk::data::loadRow(c, QStringLiteral("PARAMETROS"), chaveDe(P::ID_PARAMETRO, pr));
        n.geralLido = zk::data::loadRow(c, QStringLiteral("PARAMETROS_GERAIS"), chaveDe(G::ID_CODIGO, g));
        for (auto it = n.layout.cbegin(); it != n.layout.cend(); ++it)
            n.layoutLido.insert(it.key(), zk::data::loadRow(c, tabela(it.key()), chaveDe(chave(it.key()), it.value())));
        if (!n.anamnese.isEmpty())
            n.anamneseLida = zk::data::loadRow(
                c, QStringLiteral("FICHA_MEDICA_CONFIG"), chaveDe(QStringLiteral("ID_CODIGO"), n.anamnese));
        t.commit();
    } catch (const zk::ConflictError&) {
        // Caught before the general handler so that the caller can tell a conflict from other
        // failures; the handler below would replace it with the generic message.
        throw;
    } catch (const zk::Error& e) {
        throw zk::Error(S("Os parâmetros não puderam ser gravados.\nNada foi alterado."), e.fullText());
    }
    // Reached only after the commit. The rows now exist, so the next save must update them, and
    // the number and client name just stored become the new reference values.
    n.parametroNovo = false;
    n.geralNovo = false;
    n.numeroAsoLido = inteiro(g.value(G::NUMERO_ASO));
    n.clienteSemContratoAntigo = g.value(G::NOME_CLIENTE_SEM_CONTRATO).toString();
    n.novaSenhaEmail.clear();
    // Removes the protected password again, so the struct handed back is as free of it as after a
    // load.
    g.remove(G::EMAIL_USUARIO_PASSWORD);
    p = n;
}

// Takes effect at once, apart from grava: it empties the table, inserts the default row and
// commits. The returned row is as stored, so the caller can use it both as the edited layout and
// as its comparison copy; keeping the old copy would make the next save report a conflict.
QVariantMap restauraLayout(Connection& c, Layout l)
{
    // Only these two are allowed. The cheque has no defaults and AsoConfiguracao no default key,
    // so the insert below would not suit them.
    if (l != Layout::Cabecalho && l != Layout::AsoEspecifico4)
        throw zk::Error(S("Este layout não é restaurado no banco de dados."));
    zk::data::Transaction t(c);
    const QString tab = tabela(l);
    Sql::requireIdentifier(tab);
    Sql::exec(c, QStringLiteral("DELETE FROM ") + tab);
    const QVariantMap padrao = valoresPadrao(l);
    gravaLinha(c, tab, chave(l), padrao, true);
    const QVariantMap gravada = zk::data::loadRow(c, tab, chaveDe(chave(l), padrao));
    t.commit();
    return gravada;
}

// Returns day, month and year in that order. If even one of the six stored numbers is not 0, all
// six are used as they stand, zeros included; the place is derived only when all are 0 or null.
QList<Posicao> posicoesAdmissao(const QVariantMap& cab)
{
    auto v = [&](const char* col) { return inteiro(cab.value(S(col))); };
    bool zeros = true;
    for (const char* col : {"DATA_ADM_D_L", "DATA_ADM_D_C", "DATA_ADM_M_L", "DATA_ADM_M_C", "DATA_ADM_A_L", "DATA_ADM_A_C"})
        zeros = zeros && v(col) == 0;
    if (!zeros)
        return {{v("DATA_ADM_D_L"), v("DATA_ADM_D_C")}, {v("DATA_ADM_M_L"), v("DATA_ADM_M_C")},
                {v("DATA_ADM_A_L"), v("DATA_ADM_A_C")}};
    const int linha = v("MAE_L");
    const int dC = v("DATA_NASC_D_C"), mC = v("DATA_NASC_M_C"), aC = v("DATA_NASC_A_C");
    return {{linha, mC - 6}, {linha, mC + (mC - dC) - 14}, {linha, aC + (mC - dC) - 16}};
}

// The spacing is added to a fixed offset, so 0 still puts the second copy 397 below the first.
int linhaSegundaVia(int linha, int espaco2Vias)
{
    return linha + espaco2Vias + 397;
}

// Holds a single function: a later registration replaces the earlier one, and null removes it.
void registraPreview(PreviewLayout f)
{
    g_preview = f;
}

PreviewLayout preview()
{
    return g_preview;
}

} // namespace ParametrosRegras
