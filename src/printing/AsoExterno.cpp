/*
 * Prepares what is printed for a batch of employees: who takes part, which exams they owe, which
 * layouts are used and the field values for them. The list from empregados() is meant to pass
 * through valida(), whose sorted choice then feeds grade() for the exam matrix and selecao() for
 * the field maps; neither of these looks at the selecionado flag again. impressoes() works from
 * the operator's choices alone, without the database. Lookup caches live inside a single call, so
 * changed registries are seen on the next run.
 */
#include "printing/AsoExterno.h"
#include "core/GeralTextos.h"

#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "printing/AsoExternoLeitura.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace AsoExterno {

namespace {

// Null and blank both end up as an empty text, so callers need only isEmpty(). Trimming also
// removes the padding of fixed-width columns.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

// Lists employees not dismissed whose client is active, all marked as selected to begin with. No
// match gives an empty list, which valida() later refuses.
QVector<Empregado> empregados(zk::data::Connection& c, Modo modo, int idClienteOuHolding)
{
    QVector<Empregado> r;
    // Only one of two fixed conditions is joined into the statement; the id itself is bound as K.
    const QString filtro
        = modo == Modo::Holding ? QStringLiteral("C.ID_HOLDING = :K") : QStringLiteral("C.ID_CLIENTE = :K");
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT E.CODIGO, E.ID_CLIENTE, E.CODIGO_SETOR, E.CODIGO_FUNCAO, E.NOME FROM EMPREGADO E "
                            "JOIN CLIENTE C ON C.ID_CLIENTE = E.ID_CLIENTE WHERE E.DEMITIDO IS NULL AND "
                            "C.ATIVO = 'S' AND ")
                 + filtro + QStringLiteral(" ORDER BY E.NOME, E.CODIGO"),
             { { QStringLiteral("K"), idClienteOuHolding } }))
        r.push_back(
            { l.value(0).toInt(), l.value(1).toInt(), l.value(2).toInt(), l.value(3).toInt(), txt(l.value(4)), true });
    // The values are read by position and must follow the order of the SELECT list.
    return r;
}

// Zero and negative counts share the "none" text; 1 has its own singular form.
QString textoEncontrados(int quantidade)
{
    if (quantidade <= 0)
        return QStringLiteral("nenhum registro encontrado.");
    if (quantidade == 1)
        return QStringLiteral("1 registro encontrado.");
    return QString::number(quantidade) + QStringLiteral(" registros encontrados.");
}

// The first check that fails decides the message the operator sees, so their order matters. On
// return the list holds at least one employee.
QVector<Empregado> valida(const Pedido& p)
{
    if (p.modo == Modo::Holding && p.holdingOuClienteVazio)
        throw zk::ValidationError(
            QStringLiteral("Holding não cadastrada ou cliente da Holding selecionada inexistente"));
    if (p.carregados.isEmpty())
        throw zk::ValidationError(QStringLiteral("Arquivo vazio. Impressão impossível"));
    // The exam date is demanded only when the next periodic exam is to be calculated; otherwise it
    // may be missing.
    if (p.calcularProxPeriodico && !p.dataExame.isValid())
        throw zk::ValidationError(QStringLiteral("Você selecionou calcular e imprimir o próximo periódico. \nAssim "
                                                 "sendo, é necessário preencher a Data do Exame"));
    if (p.cidade <= 0)
        throw zk::ValidationError(QStringLiteral("Favor informar a cidade."));
    QVector<Empregado> sel;
    for (const Empregado& e : p.carregados)
        if (e.selecionado)
            sel.push_back(e);
    if (sel.isEmpty())
        throw zk::ValidationError(QStringLiteral("Selecione pelo menos um empregado"));
    // Sorts again with the program's own text comparison, which may order names differently from
    // the database. Being stable, it leaves employees with equal names in the order they were
    // loaded.
    std::stable_sort(sel.begin(), sel.end(),
        [](const Empregado& a, const Empregado& b) { return Geral::MenorTexto(a.nome, b.nome); });
    return sel;
}

// Steps count from 1, so step 3 reads t.at(2). A number outside 1 to 4 gives an empty text.
QString textoPasso(int passo)
{
    static const QStringList t = { QStringLiteral("Passo 1 de 4: processando empregados..."),
        QStringLiteral("Passo 2 de 4: processando grade de exames..."),
        QStringLiteral("Passo 3 de 4: ordenando registros..."),
        QStringLiteral("Passo 4 de 4: ajustando relatório...") };
    return passo >= 1 && passo <= 4 ? t.at(passo - 1) : QString();
}

// Builds the exam matrix in one pass over the employees and two over the exam lines found.
// g.exames keeps every described exam of the group, due or not; being due only decides the marks
// in the listing. Each later step relies on the one before, so they cannot be swapped.
Grade grade(zk::data::Connection& c, int idEmpresa, const QVector<Empregado>& selecionados,
    const ExamesDevidos::Opcoes& o, const ExamesDevidos::Parametros& p, Modo modo, const Progresso& progresso)
{
    Grade g;
    // Does nothing without a callback. 3 of 8 is reported as 37, and an empty total as 100, which
    // also avoids a division by zero.
    const auto avisa = [&](int passo, qsizetype feito, qsizetype total) {
        if (progresso)
            progresso(passo, total > 0 ? int(feito * 100 / total) : 100);
    };
    qsizetype feitos = 0;
    QHash<int, QStringList> devidos; // the due exam codes of each employee
    // Read once per run: what employees share (the client, its group, the
    // group's exams) and every employee's records for the due test.
    QHash<int, QSqlRecord> clientes;
    QHash<QPair<int, QPair<int, int>>, int> grupos; // (client, sector, function): the group
    QHash<QPair<int, int>, QString> funcoes, setores;
    QHash<int, std::vector<QSqlRecord>> examesEscopo;
    QHash<int, QVector<ExamesDevidos::ExameGrupo>> examesGrupo;
    QVector<QPair<int, int>> pares;
    for (const Empregado& e : selecionados)
        pares.push_back({ e.idEmpregado, e.idCliente });
    // Loaded for all employees before the loop, so the due test of each one works from memory.
    const ExamesDevidos::Historico historico = ExamesDevidos::historico(c, pares, o.tipo);
    // Step 1: every scope exam of each employee's group.
    for (const Empregado& e : selecionados) {
        avisa(1, ++feitos, selecionados.size());
        const QPair<int, QPair<int, int>> lotacao { e.idCliente, { e.idSetor, e.idFuncao } };
        // Employees with the same client, sector and function share one group lookup. A missing
        // group is stored as 0, so it is not searched for again.
        if (!grupos.contains(lotacao)) {
            const auto g = Geral2::GrupoPCMSOEmpregado(c, e.idCliente, e.idSetor, e.idFuncao);
            grupos.insert(lotacao, g ? g->idEscopo : 0);
        }
        const int idEscopo = grupos.value(lotacao);
        // An employee without a group adds no exam lines and therefore gets no listing row either.
        if (idEscopo == 0)
            continue;
        if (!clientes.contains(e.idCliente)) {
            const auto rs
                = Sql::rows(c, QStringLiteral("SELECT RAZAO_SOCIAL, CNPJ_CPF FROM CLIENTE WHERE ID_CLIENTE = :C"),
                    { { QStringLiteral("C"), e.idCliente } });
            // An empty record stands for a client not found; reading its fields gives nulls, which
            // txt() turns into empty texts.
            clientes.insert(e.idCliente, rs.empty() ? QSqlRecord() : rs.front());
        }
        // The reference holds only while nothing is inserted into clientes, so no insert may be
        // added further down in this pass.
        const QSqlRecord& cli = clientes[e.idCliente];
        if (!funcoes.contains({ e.idCliente, e.idFuncao }))
            funcoes.insert({ e.idCliente, e.idFuncao }, Geral::RetornaDescFuncao(c, e.idCliente, e.idFuncao));
        if (!setores.contains({ e.idCliente, e.idSetor }))
            setores.insert({ e.idCliente, e.idSetor }, Geral::RetornaDescSetor(c, e.idCliente, e.idSetor));
        const QString descFuncao = funcoes.value({ e.idCliente, e.idFuncao });
        const QString descSetor = setores.value({ e.idCliente, e.idSetor });
        // Codes and descriptions depend only on the group and the company, so one read serves
        // every employee of the group.
        if (!examesEscopo.contains(idEscopo))
            examesEscopo.insert(idEscopo,
                Sql::rows(c,
                    QStringLiteral("SELECT X.ID_EXAME, (SELECT FIRST 1 T.DESCRICAO FROM TIPO_EXAME T WHERE "
                                   "T.ID_EMPRESA = :M AND T.CODIGO = X.ID_EXAME) FROM ESCOPO_EXAMES X WHERE "
                                   "X.ID_ESCOPO = :E ORDER BY X.ID_EXAME"),
                    { { QStringLiteral("E"), idEscopo }, { QStringLiteral("M"), idEmpresa } }));
        // Starts empty for each employee: a code repeated in the group counts once per person, but
        // counts again for the next one.
        QSet<QString> vistos;
        for (const QSqlRecord& x : examesEscopo[idEscopo]) {
            const QString codigo = txt(x.value(0));
            const QString desc = txt(x.value(1));
            // An exam with no description for this company is left out, since descriptions name
            // the columns of the grid.
            if (desc.isEmpty() || vistos.contains(codigo))
                continue;
            vistos.insert(codigo);
            g.exames.push_back({ e.idEmpregado, e.idCliente, e.idSetor, e.idFuncao, idEscopo, codigo, txt(cli.value(0)),
                txt(cli.value(1)), e.nome, desc, descFuncao, descSetor });
        }
        // The group id is enough as the key because the exam type and the option to ignore it are
        // the same for the whole run.
        if (!examesGrupo.contains(idEscopo))
            examesGrupo.insert(idEscopo, ExamesDevidos::examesDoGrupo(c, idEscopo, o.tipo, o.ignorarTipo));
        // Kept apart from the exam lines and consulted in step 4, when the columns are final.
        devidos.insert(e.idEmpregado,
            ExamesDevidos::listaDevida(examesGrupo[idEscopo], historico, o, p, e.idEmpregado, e.idCliente).codigos);
    }
    // Steps 2 and 3: the first 18 distinct descriptions, then alphabetical.
    feitos = 0;
    // Columns are told apart by description, not code, so two codes with the same text share one.
    // Which descriptions get in depends on the order of the exam lines, that is, of the employees
    // given. Later ones get no column, but their lines stay in g.exames.
    for (const LinhaExame& l : g.exames) {
        if (g.colunas.size() < kColunasGrade && !g.colunas.contains(l.descExame))
            g.colunas << l.descExame;
        avisa(2, ++feitos, g.exames.size());
    }
    // Brings the step to 100 even when there are no exam lines and the loop never reported.
    avisa(2, 1, 1);
    // Must come before step 4: the marks are stored by column position, and sorting afterwards
    // would leave them under other titles.
    std::stable_sort(
        g.colunas.begin(), g.colunas.end(), [](const QString& a, const QString& b) { return Geral::MenorTexto(a, b); });
    avisa(3, 1, 1);
    // Step 4: one listing row per client and employee, marked by exam code.
    feitos = 0;
    // Holds positions, not pointers, because g.listagem may move its rows as it grows. The
    // positions are valid only until the listing is sorted below.
    QHash<QPair<int, QString>, qsizetype> linhas; // (employee, client's name): its listing row
    for (const LinhaExame& l : g.exames) {
        avisa(4, ++feitos, g.exames.size());
        const QPair<int, QString> chave { l.idEmpregado, l.razaoSocial };
        auto it = linhas.constFind(chave);
        if (it == linhas.cend()) {
            // The row is created at the employee's first exam line, even if none of the exams
            // turns out to be due.
            g.listagem.push_back({ l.idEmpregado, l.razaoSocial, l.cnpj, l.nome, l.descFuncao, l.descSetor, {} });
            it = linhas.insert(chave, g.listagem.size() - 1);
        }
        // indexOf() gives -1 for a description that got no column, and such an exam is passed
        // over. Where codes share a column, one due code is enough to mark it, as marks are never
        // cleared.
        const qsizetype col = g.colunas.indexOf(l.descExame);
        if (col >= 0 && devidos.value(l.idEmpregado).contains(l.idExame))
            g.listagem[*it].marcas[col] = true;
    }
    // In client mode rows are grouped by company and then sorted by name; in holding mode the
    // names run on across companies. linhas is not used after this point.
    std::stable_sort(g.listagem.begin(), g.listagem.end(), [modo](const LinhaListagem& a, const LinhaListagem& b) {
        if (modo == Modo::Cliente && a.razaoSocial != b.razaoSocial)
            return Geral::MenorTexto(a.razaoSocial, b.razaoSocial);
        return Geral::MenorTexto(a.nome, b.nome);
    });
    avisa(4, 1, 1);
    return g;
}

QString textoEspera(Principal principal)
{
    switch (principal) {
    case Principal::Cabecalho:
        return QStringLiteral("Processando Cabeçalho(s) da Ficha Médica...");
    case Principal::SoListagens:
        return QStringLiteral("Processando listagens...");
    // Both kinds of ASO take this text.
    default:
        return QStringLiteral("Processando ASO(s)...");
    }
}

// The order of the additions is the order of the result: main form, visual acuity, audiometry,
// employee listing, exam listing. The parts are independent, so choosing nothing beyond
// SoListagens gives an empty list.
QVector<Impressao> impressoes(const Escolha& e)
{
    using T = Impressao::Tipo;
    QVector<Impressao> r;
    switch (e.principal) {
    case Principal::AsoA4Padrao:
        r.push_back({ T::Modelo, QStringLiteral("frxAsoA4Padrao"), QStringLiteral("Aso a4padrao") });
        break;
    case Principal::Cabecalho:
        r.push_back({ T::Modelo, QStringLiteral("frRelatorioCabecalhoPadrao"), QStringLiteral("Cabeçalho Padrão") });
        break;
    case Principal::SoListagens:
        // Adds no main form; the parts below are still considered.
        break;
    case Principal::Aso: {
        const QString tipo = e.asoTipoImpressao.trimmed();
        // A blank type counts as "1". Only this type looks at the variants, and variante30 wins if
        // variante10 is set too. Type "8" has its own layout, and any other, such as "3", becomes
        // a text printout with no layout name.
        if (tipo.isEmpty() || tipo == QLatin1String("1")) {
            if (e.variante30)
                r.push_back({ T::Modelo, QStringLiteral("frRelatorioVariante30"), QStringLiteral("Aso") });
            else if (e.variante10)
                r.push_back({ T::Modelo, QStringLiteral("frxAsoVariante10"),
                    QStringLiteral("ASO - Atestado de Saúde Ocupacional") });
            else
                // The graphic ASO's layout is the record's (the name "frRelatorio" is the filled record's).
                r.push_back({ T::Modelo, QStringLiteral("frRelatorioAso"), QStringLiteral("Aso") });
        } else if (tipo == QLatin1String("8"))
            r.push_back({ T::Modelo, QStringLiteral("frRelatorioAsoEspecifico4"), QStringLiteral("Aso Especifico 4") });
        else
            r.push_back({ T::Texto, QString(), QStringLiteral("Aso") });
        break;
    }
    }
    const QString acuidade = QStringLiteral("Ficha de Acuidade Visual");
    if (e.acuidade != Acuidade::NaoImprimir) {
        // The letterhead choice matters only with variante30; otherwise both acuity options use
        // the same layout.
        if (!e.variante30)
            r.push_back({ T::Modelo, QStringLiteral("frAcuidade"), acuidade });
        else if (e.acuidade == Acuidade::Timbrada)
            r.push_back({ T::Modelo, QStringLiteral("frAcuidade1"), acuidade });
        else
            r.push_back({ T::Modelo, QStringLiteral("frAcuidade2"), acuidade });
    }
    if (e.audiometria) {
        // variante08 is tested first and wins if variante17 is set as well.
        const QString modelo = e.variante08 ? QStringLiteral("frAvaliacaoAudiologicaVariante08")
            : e.variante17                  ? QStringLiteral("frAvaliacaoAudiologica2")
                                            : QStringLiteral("frAvaliacaoAudiologica");
        r.push_back({ T::Modelo, modelo, QStringLiteral("Avaliação Audiométrica Ocupacional") });
    }
    if (e.listagemEmpregados)
        r.push_back({ T::Modelo, QStringLiteral("frRelEmp"), QStringLiteral("Listagem de empregados.") });
    if (e.listagemExames) {
        if (e.modo == Modo::Holding)
            r.push_back({ T::ListagemExames, QStringLiteral("frListagemHolding"),
                QStringLiteral("Listagem de Empregados + Exames Complementares + por Holding") });
        else
            r.push_back({ T::ListagemExames, QStringLiteral("frListagem"),
                QStringLiteral("Listagem de Empregados + Exames Complementares + por Cliente") });
    }
    return r;
}

// With a title, exactly one of the two marks is set: "1" sets the first, anything else, including
// an empty text, the second. A column without a title gets the default value.
MarcaColuna marcaColuna(const QString& titulo, const QString& inclusao)
{
    if (titulo.trimmed().isEmpty())
        return {};
    const bool devido = inclusao.trimmed() == QLatin1String("1");
    return { devido, !devido };
}

// Takes the grid column from a layout object's name: "Picture7" and "tr7" both give 7. Returns 0
// for other prefixes, for a missing number and for a column beyond the grid, so 0 means the object
// belongs to no column.
int colunaDoObjeto(const QString& nome)
{
    QString numero;
    if (nome.startsWith(QLatin1String("Picture")))
        numero = nome.mid(7);
    else if (nome.startsWith(QLatin1String("tr")))
        numero = nome.mid(2);
    bool ok = false;
    const int n = numero.toInt(&ok);
    return ok && n >= 1 && n <= kColunasGrade ? n : 0;
}

// The names must match the keys selecao() inserts, letter case included. Some keys, such as
// Documento and the dates, can be absent from a map even though they are listed here.
QStringList camposSelecao()
{
    static const QStringList c = { QStringLiteral("Selecionado"), QStringLiteral("IdEmpregado"), QStringLiteral("Nome"),
        QStringLiteral("NomeFuncao"), QStringLiteral("NomeSetor"), QStringLiteral("Documento"),
        QStringLiteral("IdFuncao"), QStringLiteral("IdSetor"), QStringLiteral("IdCliente"), QStringLiteral("NomeCli"),
        QStringLiteral("DataNascimento"), QStringLiteral("DATA_NASCIMENTO"), QStringLiteral("DATA_ADMISSAO"),
        QStringLiteral("EstadoCivil"), QStringLiteral("Mae"), QStringLiteral("SEXO"), QStringLiteral("ID_HOLDING"),
        QStringLiteral("RAZAO_HOLDING"), QStringLiteral("RG"), QStringLiteral("ORGAO_EXPEDIDOR"),
        QStringLiteral("RG_ORGAO_EXPEDIDOR"), QStringLiteral("RG_ESTADO"), QStringLiteral("CPF_FORMATADO"),
        QStringLiteral("CTPS"), QStringLiteral("OutroDocumento"), QStringLiteral("Estrangeiro"),
        QStringLiteral("EstrangeiroDoc"), QStringLiteral("IdEscopo"), QStringLiteral("DataNascDia"),
        QStringLiteral("DataNascMes"), QStringLiteral("DataNascAno"), QStringLiteral("DataAdmDia"),
        QStringLiteral("DataAdmMes"), QStringLiteral("DataAdmAno"), QStringLiteral("DataExameDia"),
        QStringLiteral("DataExameMes"), QStringLiteral("DataExameAno"), QStringLiteral("DataExame") };
    return c;
}

namespace {

QDate dataDe(const QVariant& v)
{
    if (v.isNull())
        return {};
    // The column may arrive as a date or as a date with time; only the day is kept.
    return v.metaType().id() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}

// Splits 5 March 1980 with prefix "DataNasc" into DataNascDia 5, DataNascMes 3 and DataNascAno
// 1980. An invalid date inserts no keys at all, so a reader finds them missing, not 0.
void divide(QVariantMap& m, const QDate& d, const QString& prefixo)
{
    if (!d.isValid())
        return;
    m.insert(prefixo + QStringLiteral("Dia"), d.day());
    m.insert(prefixo + QStringLiteral("Mes"), d.month());
    m.insert(prefixo + QStringLiteral("Ano"), d.year());
}

// Gives the same texts as Anamnese::estadoCivil but from its own list, so a change in one does not
// reach the other. "4" reads t.at(3), "Separado(a)".
QString estadoCivilDe(const QString& codigo)
{
    static const QStringList t
        = { QStringLiteral("Solteiro(a)"), QStringLiteral("Casado(a)"), QStringLiteral("Viúvo(a)"),
              QStringLiteral("Separado(a)"), QStringLiteral("Divorciado(a)"), QStringLiteral("União Estável") };
    bool ok = false;
    const int i = codigo.trimmed().toInt(&ok);
    return ok && i >= 1 && i <= 6 ? t.at(i - 1) : QString();
}

} // namespace

// Builds one map of field values per employee, keyed by the names in camposSelecao(). The employee
// rows are fetched first and then joined in memory with the cached names of functions, sectors,
// holdings and groups.
QVector<QVariantMap> selecao(zk::data::Connection& c, const QVector<Empregado>& selecionados, const DadosSelecao& d)
{
    QVector<QVariantMap> r;
    // The registries employees share, read once per run.
    QHash<int, QString> holdings;
    QHash<QPair<int, int>, QString> funcoes, setores;
    QHash<QPair<int, QPair<int, int>>, int> grupos;
    // Every selected employee's row in one statement (per slice of employees).
    QVector<int> codigos;
    for (const Empregado& e : selecionados)
        codigos << e.idEmpregado;
    QHash<int, QSqlRecord> linhas;
    // Every field is read by position below, with E.CODIGO at 16 as the key. A column inserted in
    // the middle of the SELECT shifts all those after it.
    AsoExternoLeitura::porCodigos(c,
        QStringLiteral("SELECT E.NOME, E.SEXO, E.RG, E.RG_ORGAO_EXPEDIDOR, E.RG_ESTADO, E.MAE, E.ESTRANGEIRO, "
                       "E.ESTRANGEIRO_DOC, E.DATA_NASCIMENTO, E.DATA_ADMISSAO, E.CPF, E.CTPS, E.ESTADO_CIVIL, "
                       "E.NOME_CLIENTE, E.OUTRO_DOCUMENTO, C.ID_HOLDING, E.CODIGO FROM EMPREGADO E JOIN CLIENTE C ON "
                       "C.ID_CLIENTE = E.ID_CLIENTE WHERE E.CODIGO IN "),
        QString(), codigos, [&](const QSqlRecord& r) { linhas.insert(r.value(16).toInt(), r); });
    // Walks the given list and not the hash, whose order is arbitrary. An employee whose row was
    // not found gets no map, so the result can be shorter than the input.
    for (const Empregado& e : selecionados) {
        const auto achada = linhas.constFind(e.idEmpregado);
        if (achada == linhas.cend())
            continue;
        const QSqlRecord& x = *achada;
        QVariantMap m;
        m.insert(QStringLiteral("Selecionado"), QStringLiteral("S"));
        m.insert(QStringLiteral("IdEmpregado"), e.idEmpregado);
        m.insert(QStringLiteral("IdCliente"), e.idCliente);
        m.insert(QStringLiteral("IdSetor"), e.idSetor);
        m.insert(QStringLiteral("IdFuncao"), e.idFuncao);
        m.insert(QStringLiteral("Nome"), txt(x.value(0)));
        m.insert(QStringLiteral("SEXO"), txt(x.value(1)));
        const QString rg = txt(x.value(2)), orgao = txt(x.value(3)), uf = txt(x.value(4));
        m.insert(QStringLiteral("RG"), rg);
        m.insert(QStringLiteral("RG_ORGAO_EXPEDIDOR"), orgao);
        m.insert(QStringLiteral("RG_ESTADO"), uf);
        m.insert(QStringLiteral("ORGAO_EXPEDIDOR"), orgao + QLatin1Char('-') + uf);
        m.insert(QStringLiteral("Mae"), txt(x.value(5)));
        m.insert(QStringLiteral("Estrangeiro"), txt(x.value(6)));
        m.insert(QStringLiteral("EstrangeiroDoc"), txt(x.value(7)));
        const QDate nascimento = dataDe(x.value(8));
        const QDate admissao = dataDe(x.value(9));
        // The birth date goes in under two names. When it is invalid neither key is inserted.
        if (nascimento.isValid()) {
            m.insert(QStringLiteral("DataNascimento"), nascimento);
            m.insert(QStringLiteral("DATA_NASCIMENTO"), nascimento);
        }
        if (admissao.isValid())
            m.insert(QStringLiteral("DATA_ADMISSAO"), admissao);
        divide(m, nascimento, QStringLiteral("DataNasc"));
        divide(m, admissao, QStringLiteral("DataAdm"));
        // The exam date comes from the request and is the same for every employee; without one,
        // its four fields are left out.
        if (d.dataExame.isValid()) {
            divide(m, d.dataExame, QStringLiteral("DataExame"));
            m.insert(QStringLiteral("DataExame"), d.dataExame);
        }
        // A blank CPF gives an empty text without going through the formatter.
        m.insert(QStringLiteral("CPF_FORMATADO"),
            txt(x.value(10)).isEmpty() ? QString() : Geral::formataCPF(txt(x.value(10))));
        const QString ctps = txt(x.value(11));
        m.insert(QStringLiteral("CTPS"), ctps);
        m.insert(QStringLiteral("EstadoCivil"), estadoCivilDe(txt(x.value(12))));
        // With clienteAvulso the company name is the one stored on the employee's row; otherwise
        // all maps carry the name given by the caller.
        m.insert(QStringLiteral("NomeCli"), d.clienteAvulso ? txt(x.value(13)) : d.nomeCliente);
        m.insert(QStringLiteral("OutroDocumento"), txt(x.value(14)));
        // RG comes first, then CTPS. Unlike Anamnese::documento, CPF is not used here, and with
        // neither document the key is missing.
        if (!rg.isEmpty())
            m.insert(QStringLiteral("Documento"),
                QStringLiteral("RG: ") + Geral::JuntaPartes(rg, { { QStringLiteral(" -"), orgao } }));
        else if (!ctps.isEmpty())
            m.insert(QStringLiteral("Documento"), QStringLiteral("CTPS: ") + ctps);
        // A client without a holding has null here, which becomes 0. No lookup is made then, and
        // holdings.value() gives an empty name.
        const int holding = x.value(15).toInt();
        m.insert(QStringLiteral("ID_HOLDING"), holding);
        if (holding > 0 && !holdings.contains(holding))
            holdings.insert(holding, Geral::RetornaDescHolding(c, holding));
        m.insert(QStringLiteral("RAZAO_HOLDING"), holdings.value(holding));
        if (!funcoes.contains({ e.idCliente, e.idFuncao }))
            funcoes.insert({ e.idCliente, e.idFuncao }, Geral::RetornaDescFuncao(c, e.idCliente, e.idFuncao));
        m.insert(QStringLiteral("NomeFuncao"), funcoes.value({ e.idCliente, e.idFuncao }));
        if (!setores.contains({ e.idCliente, e.idSetor }))
            setores.insert({ e.idCliente, e.idSetor }, Geral::RetornaDescSetor(c, e.idCliente, e.idSetor));
        m.insert(QStringLiteral("NomeSetor"), setores.value({ e.idCliente, e.idSetor }));
        const QPair<int, QPair<int, int>> lotacao { e.idCliente, { e.idSetor, e.idFuncao } };
        // As in grade(), a combination without a group is remembered as 0, and that 0 goes into
        // IdEscopo; the employee keeps a map all the same.
        if (!grupos.contains(lotacao)) {
            const auto grupo = Geral2::GrupoPCMSOEmpregado(c, e.idCliente, e.idSetor, e.idFuncao);
            grupos.insert(lotacao, grupo ? grupo->idEscopo : 0);
        }
        m.insert(QStringLiteral("IdEscopo"), grupos.value(lotacao));
        r.push_back(m);
    }
    // Sorts by the name just read from the database, which can differ from the one in the list
    // given. Equal names keep their incoming order.
    std::stable_sort(r.begin(), r.end(), [](const QVariantMap& a, const QVariantMap& b) {
        return Geral::MenorTexto(
            a.value(QStringLiteral("Nome")).toString(), b.value(QStringLiteral("Nome")).toString());
    });
    return r;
}

} // namespace AsoExterno
