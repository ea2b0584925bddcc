// The PCMSO template and its page rules: every name the rules use is in the
// template and every variable it prints is answered; a small PCMSO with
// every page (recording its table of contents, then printing it), one with
// only the NR-7 pages and the two protocols as golden dumps; the per-object
// rules that decide what a row prints.
#include "ModeloPCMSOFixture.h"

#include "core/DocumentosTexto.h"
#include "documents/DadosPCMSO.h"
#include "documents/ModeloPCMSO.h"
#include "platform/report/Engine.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/Referencia.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

#include <tuple>

#include <gtest/gtest.h>

namespace M = ModeloPCMSO;
namespace R = zk::report;
namespace S = Sumario;
namespace Sql = zk::data::Sql;
using modelopcmso::linhas;

namespace {

using Tabela = std::shared_ptr<R::MemoryTable>;

// Each row must list its values in the order of campos. The result is shared, so a table handed to
// the report and kept here is one object: rows added later show up in both.
Tabela tabela(const QStringList& campos, const QList<QVariantList>& linhas = {})
{
    auto t = std::make_shared<R::MemoryTable>(campos);
    for (const QVariantList& l : linhas)
        t->appendRow(l);
    return t;
}

// Plain text turned into the bytes the rich text module stores, for columns and fields that hold
// formatted text.
QByteArray rtf(const QString& texto)
{
    QTextDocument d;
    d.setPlainText(texto);
    return zk::richtext::saveDocument(&d);
}

// Page flags for the complete document. The second group of flags covers the sub-sections that the
// contents list shows as 1.5 to 1.8.
PaginasPCMSO::Paginas todas()
{
    PaginasPCMSO::Paginas p;
    p.capa = p.sumario = p.identificacao = p.sesmt = p.subContratada = p.revisoes = p.introducao = p.textoPadrao = p.nr7
        = p.listagemEmpregados = p.calendarioVacinacao = p.formatacao = p.possiveisDanos = p.relatorioAnual
        = p.quadroClinicos = p.quadroComplementares = p.cronograma = p.anexos = p.preAnexos = p.bibliografia = true;
    p.jornada = p.dimensionamento = p.medicos = p.medicosTermo = true;
    return p;
}

// The prepared tables of a client with two planning groups, as the data
// assembly names them.
struct Tabelas {
    // The master table: each row is one planning group, and its ID_ESCOPO picks the filler in
    // grupos. The four tables after it hold the details of the current group only and stay empty
    // until posiciona runs.
    Tabela escopo
        = tabela({ "DESC_SETOR", "ID_ESCOPO", "ID_CLIENTE", "ID_SETOR", "DESC_FUNCAO", "OBS_FORMATACAO_PCMSO" });
    Tabela funcoes = tabela({ "DESCRICAO", "DESCRICAO_ATIVIDADES", "ID_FUNCAO", "ID_SETOR", "ID_ESCOPO" });
    Tabela exames = tabela({ "NomeExame", "ADMISSIONAL", "PERIODICO", "MUDANCA", "RETORNO", "DEMISSIONAL",
        "MESES_APOS_ADMISSAO", "MESES_PERIODICIDADE" });
    Tabela riscos
        = tabela({ "IdRisco", "NomeRisco", "IdAgente", "CodeSocial", "DescAgente", "Ocorrencia", "GrauRisco" });
    Tabela danosSetor = tabela({ "IdRisco", "NomeRisco", "DescAgente", "Danos" });
    // Fillers by ID_ESCOPO. The one for group 10 captures this, so a copied or moved Tabelas would
    // still fill the tables through the old object; use it where it was built.
    QHash<int, std::function<void()>> grupos;
    // The names the report binds, paired with their tables. The order matters to the NR-7 test,
    // which removes the first entry.
    M::Conjuntos conjuntos;

    explicit Tabelas(int cli)
    {
        // Sector 1 is also the sector of the ESCOPO_INF_SETORES row that the fixture stores, so
        // its text belongs to these groups.
        const int setor = 1;
        // The first group has a formatted remark and the second an empty one, which covers both
        // forms of the field.
        escopo->appendRow({ "PRODUÇÃO", 10, cli, setor, "SOLDADOR", rtf(QStringLiteral("Usar protetor auricular.")) });
        escopo->appendRow({ "PRODUÇÃO", 11, cli, setor, "AUXILIAR", QByteArray() });
        grupos[10] = [this] {
            funcoes->appendRow({ "SOLDADOR", "Solda peças.\r ", 1, 1, 10 });
            exames->appendRow({ "AUDIOMETRIA", "S", "S", "N", "N", "S", 0, 12 });
            riscos->appendRow({ "F", "FÍSICO", 5, "02.01.001", "Ruído contínuo", "Contínuo", "Médio" });
            // The code of this agent suppresses the risk name and the occurrence, so "QUÍMICO" and
            // "Eventual" are given here but must not print.
            riscos->appendRow({ "Q", "QUÍMICO", 6, "09.01.001", "Ausência de fator de risco", "Eventual", "" });
            danosSetor->appendRow({ "F", "FÍSICO", "Ruído contínuo", "Perda auditiva" });
            danosSetor->appendRow({ "E", "ERGONÔMICO", "Postura", "Lombalgia" });
        };
        // The second group has no details. It prints after a group that has them, so rows left
        // over from the first would show up here.
        grupos[11] = [] {};
        QStringList danos { "Danos", "DescAgente", "NomeRisco", "PAGINA_GRUPO" };
        // The number is padded to two digits, giving ST_01_DESC to ST_10_DESC with their CHECK
        // columns. With the four leading columns that makes 24.
        for (int i = 1; i <= 10; ++i)
            danos << QStringLiteral("ST_%1_DESC").arg(i, 2, 10, QLatin1Char('0'))
                  << QStringLiteral("ST_%1_CHECK").arg(i, 2, 10, QLatin1Char('0'));
        auto matriz = tabela(danos);
        // Six values: the four leading columns and the pair for sector 01. The loop below adds
        // nine empty pairs, 18 values, to reach the 24 columns.
        QVariantList l { "Perda auditiva", "Ruído Contínuo", "FÍSICO", 1, "PRODUÇÃO", true };
        for (int i = 2; i <= 10; ++i)
            l << QVariant() << QVariant();
        matriz->appendRow(l);
        const QStringList temp { "ID_CLIENTE", "DESC_SETOR", "DESC_TIPO_EXAME", "TOTAL_EXAMES_REALIZADOS",
            "TOTAL_APTOS", "TOTAL_INAPTOS", "TOTAL_ANO_SEGUINTE", "NOME_CLIENTE", "ENDERECO", "BAIRRO", "CIDADE",
            "ESTADO", "CNAE", "CNPJ", "TOTAL_100_ANUAL_EXAMES", "CEP", "TELEFONE", "ID_SETOR" };
        // The figures agree with each other: 4 exams are 3 fit and 1 unfit, and 1 out of 4 is the
        // 25.0. The row is used for both frxdsFicha and frxdsFicha1, each with a table of its own.
        const QVariantList linhaTemp { cli, "PRODUÇÃO", "PERIODICO", 4, 3, 1, 5, "METALURGICA ACME LTDA", "AV BRASIL",
            "JARDIM", "SÃO PAULO", "SP", "01.11-3-01", "11.444.777/0001-61", 25.0, "01310-100", "1133334444", 1 };
        QStringList sub;
        for (const char* c :
            { "sub_razao_social", "sub_cnpj", "sub_ramo_ativi", "sub_CNAE", "sub_grau_risco", "Sub_endereco", "Sub_cep",
                "sub_cont_razao_social", "Sub_Cont_cnpj", "Sub_Cont_RamoAtiv", "Sub_Cont_CNAE", "Sub_Cont_Grau_risco",
                "Sub_Cont_Endereco", "Sub_Cont_cep", "Contratante_Razao_Social", "Contratante_cnpj",
                "Contratante_ramo_ativ", "Contratante_cnae", "Contratante_grau_risco", "Contratante_endereco",
                "Contratante_cep", "nr_contrato", "Vigencia_Contrato", "Objetivo_contrato", "preposto_empresa",
                "email_preposto", "gerente_contrato", "email_gerente", "gestor_contrato", "email_gestor" })
            sub << QString::fromLatin1(c);
        sub << "MostraSubcontratada"
            << "MostraContratada"
            << "MostraContratante"
            << "MostraContrato";
        auto parceiras = tabela(sub);
        // An empty row filled by column name, which leaves the other partner columns unset. Of the
        // four Mostra flags only the subcontractor and the contract are switched on.
        const int r = parceiras->appendRow();
        parceiras->setValue(r, "sub_razao_social", "TERCEIRA SERVIÇOS");
        parceiras->setValue(r, "nr_contrato", "42/2024");
        parceiras->setValue(r, "MostraSubcontratada", true);
        parceiras->setValue(r, "MostraContrato", true);
        QImage pagina(60, 80, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels; filling it gives the page picture a defined
        // content.
        pagina.fill(Qt::white);
        // The planning tables enter as shared pointers, so what posiciona refills is what the
        // report reads. The introduction is missing here because imprime takes it from the
        // database.
        conjuntos = {
            { "frxdsEscopo", escopo },
            { "frxdsFuncoes", funcoes },
            { "frxdsExames", exames },
            { "frxdsRiscos", riscos },
            { "frxdsPossiveisDanosSetor", danosSetor },
            { "frxDanos", matriz },
            { "frxdsFicha", tabela(temp, { linhaTemp }) },
            { "frxdsFicha1", tabela(temp, { linhaTemp }) },
            { "frxdsCalendarioVacinacao",
                tabela({ "Funcao", "HepatiteA", "HepatiteB", "FebreAmarela", "Gripe", "FebreTifoide", "DuplaAdulto",
                           "TripliceViral", "TripliceBacteriana" },
                    { { "SOLDADOR", true, true, false, true, false, true, false, false } }) },
            { "frxdsListagemEmpregados",
                tabela({ "ID_CLIENTE", "CODIGO", "NOME", "DESCRICAO", "CBO", "DESCRICAO_1" },
                    { { cli, 1, "ANA SOUZA", "SOLDADOR", "7243-15", "PRODUÇÃO" },
                        { cli, 2, "BRUNO LIMA", "AUXILIAR", "7842-05", "PRODUÇÃO" } }) },
            { "frxSubContratada", parceiras },
            { "frdsPDFs", tabela({ "Item", "Imagem", "CaminhoDaFoto" }, { { 1, pagina, QVariant() } }) },
            { "frxNR7", tabela({ "ID_CODIGO" }, { { 1 } }) },
            { "frxdsBiografiaPCMSO", tabela({ "BIOGRAFIA" }, { { rtf(QStringLiteral("BRASIL. NR-7.")) } }) },
            { "frxRevisoesPCMSO",
                tabela({ "ITEM_REVISAO", "DATA_REVISAO", "ALTERACOES" },
                    { { 1, QDate(2024, 3, 1), rtf(QStringLiteral("Emissão Inicial")) } }) },
            { "frxdsInfAdic", tabela({ "IdAnexo" }, { { 77 } }) },
            { "frxdsCronograma",
                tabela({ "DESCRICAO", "DATA_INICIAL", "DATA_FINAL" },
                    { { "Exames periódicos", QDate(2024, 5, 10), QDate(2024, 6, 20) },
                        { "Palestra", QDate(2025, 3, 1), QDate(2025, 3, 1) } }) },
        };
    }

    // Moves the detail tables to the group of the given planning row and returns its period text:
    // row 0 is group 10 and gives "ANUAL", row 1 is group 11 and gives "SEMESTRAL".
    QString posiciona(int linha)
    {
        // The fillers append, so the tables are emptied first. Otherwise group 11 would show the
        // rows of group 10, and a second print with the same Tabelas would double them.
        for (const Tabela& t : { funcoes, exames, riscos, danosSetor })
            t->clear();
        const int grupo = escopo->value(linha, "ID_ESCOPO").toInt();
        // Asking first matters: operator[] would insert an empty function for an unknown group,
        // and calling that throws.
        if (grupos.contains(grupo))
            grupos[grupo]();
        return grupo == 10 ? QStringLiteral("ANUAL") : QStringLiteral("SEMESTRAL");
    }
};

class ModeloPCMSO : public modelopcmso::Fixture {
protected:
    void SetUp() override
    {
        // The base fixture must run first: cli and pedido, used below, are set there.
        Fixture::SetUp();
        Sql::exec(db(),
            QStringLiteral("UPDATE OR INSERT INTO CONFIGURACAO_PLANO_ANUAL (ID_EMPRESA, ID_CONFIGURACAO, DESCRICAO, "
                           "TEXTO_PADRAO) VALUES (1, 1, 'BASICO', :T) MATCHING (ID_CONFIGURACAO)"),
            { { QStringLiteral("T"), rtf(QStringLiteral("Este programa da <<<CLIENTE>>> segue a NR-7.")) } });
        // Key 77 is the IdAnexo listed in frxdsInfAdic, which ties the annex row of the report to
        // this text.
        Sql::exec(db(),
            QStringLiteral("INSERT INTO INFORMACOES_ADICIONAIS (ID_EMPRESA, ID_INFORMACOES, DESCRICAO, INFORMACOES) "
                           "VALUES (1, 77, 'ANEXO I', :T)"),
            { { QStringLiteral("T"), rtf(QStringLiteral("Anexo para <<<CLIENTE>>>.")) } });
        Sql::exec(db(),
            QStringLiteral("INSERT INTO ESCOPO_INF_SETORES (ID_CLIENTE, ID_SETOR, INFORMACOES) VALUES (:C, 1, :T)"),
            { { QStringLiteral("C"), cli }, { QStringLiteral("T"), rtf(QStringLiteral("Setor com ruído.")) } });
        // The client's pre-introduction chosen as its screen does: of two
        // chosen, the first by description prints.
        for (const auto& [descricao, titulo, texto] :
            { std::tuple { "OBJETIVOS", "Objetivos", "Objetivos do programa." },
                std::tuple { "APRESENTACAO", "Apresentação", "Apresentação da <<<CLIENTE>>>." } }) {
            // OBJETIVOS is stored before APRESENTACAO, yet the second one must print, so the
            // choice cannot rest on the order of saving. The returned id is needed to attach the
            // text to its introduction.
            const int id = Introducoes::grava(
                db(), QStringLiteral("PCMSO"), { 0, QString::fromUtf8(descricao), QString::fromUtf8(titulo) });
            // The text as the text editor stores it.
            DocumentosTexto::Contexto ed;
            // These two values identify the introduction whose text localiza has to find.
            ed.linha = { { QStringLiteral("ID_CODIGO"), id }, { QStringLiteral("ID_TIPO"), QStringLiteral("PCMSO") } };
            DocumentosTexto::grava(db(),
                DocumentosTexto::localiza(db(), QStringLiteral("INTRODUCAO"), QStringLiteral("0"), 0, 0, ed),
                rtf(QString::fromUtf8(texto)));
        }
        // Both introductions are ticked, then saved together with the selection stored so far,
        // which grava receives as its last argument.
        QVector<Introducoes::Item> intro = Introducoes::processa(db(), cli, QStringLiteral("PCMSO"));
        for (Introducoes::Item& i : intro)
            i.sel = true;
        Introducoes::grava(
            db(), cli, QStringLiteral("PCMSO"), intro, Introducoes::gravadas(db(), cli, QStringLiteral("PCMSO")));
        pedido.periodoPainel = QStringLiteral("MARÇO/2024 A MARÇO/2025");
        pedido.dataElaboracao = QDate(2024, 3, 1);
        pedido.dataRelIni = QStringLiteral("01/03/2023");
        pedido.dataRelFim = QStringLiteral("29/02/2024");
        pedido.clientePainel = QStringLiteral("METALURGICA ACME LTDA");
        pedido.qtdFunc = 2;
        pedido.qtdMasc = 1;
        pedido.qtdFem = 1;
        // Ticked for the tests of this class by default; the schedule test sets the box itself for
        // each of its cases.
        opcoes.marca(QStringLiteral("cgMostrarXCronograma"), true);
    }

    // Completes the entry with tables and callback, then prints. The context is read from the
    // database at each call, so rows and boxes changed between two prints take effect. The caller
    // sets the pages and the contents options beforehand.
    R::PreparedReport imprime(Tabelas& t, M::Entrada& e)
    {
        e.conjuntos = t.conjuntos;
        // The assignment above replaces the list, so reusing an entry does not add the
        // introduction twice.
        e.conjuntos.emplace_back(QStringLiteral("frxdsIntroducao"), DadosPCMSO::introducao(db(), cli));
        // The callback holds t by reference; the entry must not be printed again once that Tabelas
        // is gone.
        e.posicionaGrupo = [&t](int linha) { return t.posiciona(linha); };
        return M::relatorio(M::leContexto(db(), pedido), e);
    }
};

// The template against the rules: every page, band and object they name,
// every variable it prints answered, every data set bound.
TEST(ModeloPCMSOModelo, EveryNameTheRulesUseIsInTheTemplate)
{
    const R::Template t = M::modelo(todas());
    // A name may belong to an object or to a band, and the rules use both kinds.
    auto existe = [&t](const QString& n) { return t.object(n) || t.band(n); };
    for (const QString& n : M::nomesUsados())
        EXPECT_TRUE(existe(n)) << n.toStdString();
    for (const char* n : { "pagina0001", "pTopoEmp002", "pTopoCli002" })
        EXPECT_TRUE(existe(QString::fromLatin1(n))) << n;
    // Names accepted without being in nomesVariaveis: the report's own page, date and line values.
    const QSet<QString> proprios { "Page", "TotalPages", "Date", "Time", "Line" };
    QSet<QString> variaveis(M::nomesVariaveis().begin(), M::nomesVariaveis().end());
    // Matches only a bare identifier in brackets: "[ABC]" yields ABC, whereas a field reference
    // with a dot or quotes, such as [ds."ABC"], is passed over.
    const QRegularExpression item(QStringLiteral("\\[([A-Za-z_][A-Za-z0-9_]*)\\]"));
    for (const char* modelo : { "frxGeralPCMSO", "frxProtocoloPCMSO", "frxProtocoloPCMSO2" }) {
        // The main template is taken as modelo assembled it, not as loaded, so objects added or
        // changed there are checked too. The protocols are loaded directly.
        const R::Template m = QString::fromLatin1(modelo) == u"frxGeralPCMSO" ? t : R::Template::load(modelo);
        for (const QString& o : m.objectNames()) {
            const R::ObjectDef* d = m.object(o);
            // One text may print several variables, so each match is checked.
            for (auto it = item.globalMatch(d->text); it.hasNext();) {
                const QString v = it.next().captured(1);
                EXPECT_TRUE(proprios.contains(v) || variaveis.contains(v))
                    << modelo << " " << o.toStdString() << " " << v.toStdString();
            }
        }
    }
    // With the flags of todas the template has 23 pages; adding or removing one means changing
    // this number.
    EXPECT_EQ(t.pages.size(), 23);
    // mFinal1 is what tells the two protocol templates apart here: the full one has it, the short
    // one does not.
    EXPECT_TRUE(R::Template::load(QStringLiteral("frxProtocoloPCMSO")).object(QStringLiteral("mFinal1")));
    EXPECT_FALSE(R::Template::load(QStringLiteral("frxProtocoloPCMSO2")).object(QStringLiteral("mFinal1")));
}

// A generating print records each section once with the page it printed
// on; the next print shows those lines on the contents page.
TEST_F(ModeloPCMSO, EveryPageRecordedThenPrintedWithItsTableOfContents)
{
    Tabelas t(cli);
    // The complete document shows the CBO column and the functions' activities.
    opcoes.marca(QStringLiteral("cgCBO"), true);
    opcoes.marca(QStringLiteral("cgMostrarDescricaoAtivPCMSO"), true);
    QVector<S::Linha> gravadas { { 9, "Velha", {}, 9, 0 } };
    M::Entrada e;
    e.paginas = todas();
    e.mostraMes13 = true;
    // Giving a target list is what makes this print record its sections. The list is filled during
    // the print, so it has to outlive it.
    e.gravacao = &gravadas;
    const R::PreparedReport primeira = imprime(t, e);
    // The pre-introduction; "Introdução" once; company data as sub-items.
    EXPECT_EQ(linhas(gravadas).toStdString(),
        "1.1 Dados da Empresa / Identificação p3\n"
        "1.2 Dados da Empresa / Responsáveis pela elaboração do PCMSO p3\n"
        "1.3 Dados da Empresa / Responsável Legal p3\n"
        "1.4 Dados da Empresa / Responsáveis pela implementação do PCMSO p3\n"
        "1.5 Dados da Empresa / Jornada de Trabalho p4\n"
        "1.6 Dados da Empresa / Dimensionamento do SESMT p4\n"
        "1.7 Dados da Empresa / Termo de Nomeação p4\n"
        "1.8 Dados da Empresa / Médicos Examinadores p4\n"
        "2.0 Controle de Revisões /  p6\n"
        "3.0 Apresentação /  p7\n"
        "4.0 Introdução /  p8\n"
        "5.0 Listagem de Empregados /  p11\n"
        "6.0 Calendário de Vacinação /  p12\n"
        "7.0 Planejamento do PCMSO /  p13\n"
        "8.0 Relatório Anual do PCMSO (QUADRO III) /  p16\n"
        "9.0 Cronograma /  p19\n"
        "10.0 Anexos /  p20\n"
        "11.0 Bibliografia /  p23");
    // The contents page comes before the sections it lists, so the recording print cannot show
    // them yet; hence the second print.
    EXPECT_FALSE(primeira.dump().contains(QStringLiteral("Termo de Nomeação"))) << "the recording run's contents page";

    M::Entrada segunda;
    segunda.paginas = todas();
    segunda.mostraMes13 = true;
    // This time the recorded lines go in and no target list is given.
    segunda.sumario = gravadas;
    const R::PreparedReport r = imprime(t, segunda);
    // The page count must not change between the two prints: if the filled contents page took more
    // room, the recorded page numbers would no longer fit.
    EXPECT_EQ(r.pages.size(), primeira.pages.size());
    // The agent coded "09.01.001" prints without risk name and occurrence.
    QStringList riscos;
    // Collects the texts in printing order. The first risk gives name, agent and occurrence, the
    // second only its agent: four texts from two rows.
    for (const R::PreparedPage& p : r.pages)
        for (const R::PreparedItem& it : p.items)
            if (it.name == u"mNomeRisco" || it.name == u"mOcorrencia" || it.name == u"Memo275")
                riscos << it.text;
    EXPECT_EQ(riscos.join(u'|').toStdString(), "FÍSICO|Ruído contínuo|Contínuo|Ausência de fator de risco");
    // The chosen pre-introduction, its client placeholder replaced.
    EXPECT_TRUE(r.dump().contains(QStringLiteral("Apresentação da METALURGICA ACME LTDA.")));
    // The other ticked introduction stays out: only one of them prints.
    EXPECT_FALSE(r.dump().contains(QStringLiteral("Objetivos do programa.")));
    // The appointment term names the client even when the letterhead does not.
    EXPECT_TRUE(r.dump().contains(QStringLiteral("A Empresa, METALURGICA ACME LTDA, em cumprimento")));
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QStringLiteral("PCMSOCompleto"), r.dump());
}

TEST_F(ModeloPCMSO, OnlyTheNR7Pages)
{
    Tabelas t(cli);
    M::Entrada e;
    e.paginas.nr7 = true;
    // Relies on frxdsEscopo being the first entry of the list built in Tabelas; putting another
    // table ahead of it would remove the wrong one. t.escopo keeps its two rows, only the report's
    // binding changes.
    t.conjuntos.erase(t.conjuntos.begin()); // the one-row virtual table instead of the planning rows
    t.conjuntos.push_back({ "frxdsEscopo", tabela({ "virtual" }, { { 1 } }) });
    zktest::confereReferencia(
        QStringLiteral("tests/documents/golden"), QStringLiteral("PCMSOSomenteNR7"), imprime(t, e).dump());
}

TEST_F(ModeloPCMSO, TheTwoDeliveryProtocols)
{
    const M::Contexto x = M::leContexto(db(), pedido);
    // Both protocols come from the same context; the flag chooses the short form.
    const QString completo = M::protocolo(x, false).dump(), resumido = M::protocolo(x, true).dump();
    EXPECT_TRUE(completo.contains(QStringLiteral("01/03/2024 a 28/02/2025")));
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QStringLiteral("ProtocoloPCMSO"), completo);
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QStringLiteral("ProtocoloPCMSO2"), resumido);
}

// The schedule's cells for an item of May and June 2024 over a programme
// from March: "X" at font 8, the dates at font 4 (the assistant keeps the
// two boxes apart), the month bars only without either box; the 13th
// column only past 12 months.
TEST_F(ModeloPCMSO, TheScheduleCells)
{
    // The programme starts in March, so d01 is March, d02 April and d03 May, where the first item
    // begins on the 10th. In the dates case the cell holds start and end, separated by a carriage
    // return.
    const struct {
        bool datas, xis, mes13;
        const char* maio; // the cell of May (d03)
        double fonte;
        bool barra; // Picture9 (May) shows
    } casos[] = { { false, true, true, "X", 8, false }, { true, false, true, "10/05/24\r20/06/24", 4, false },
        { false, false, false, "", 8, true } };
    for (const auto& k : casos) {
        // Both boxes are set in each round, because SetUp ticks the X box and opcoes keeps its
        // state from one round to the next.
        opcoes.marca(QStringLiteral("cgMostrarXCronograma"), k.xis);
        opcoes.marca(QStringLiteral("cgMostrarDataCronograma"), k.datas);
        Tabelas t(cli);
        M::Entrada e;
        // With only the schedule switched on, the first page of the report is the schedule.
        e.paginas.cronograma = true;
        e.mostraMes13 = k.mes13;
        const R::PreparedReport r = imprime(t, e);
        // The schedule has two items, so cell names repeat from row to row. Keeping the first
        // occurrence reads the May to June item; the later one, of March 2025, falls in the 13th
        // month. The pointers refer to items of r.
        QHash<QString, const R::PreparedItem*> primeiro;
        for (const R::PreparedItem& it : r.pages.first().items)
            if (!primeiro.contains(it.name))
                primeiro.insert(it.name, &it);
        const std::string caso = QStringLiteral("datas %1 X %2").arg(k.datas).arg(k.xis).toStdString();
        ASSERT_TRUE(primeiro.contains(QStringLiteral("d03"))) << caso;
        QString texto = primeiro[QStringLiteral("d03")]->text;
        EXPECT_EQ(texto.toStdString(), k.maio) << caso;
        EXPECT_EQ(primeiro[QStringLiteral("d03")]->font.size, k.fonte) << caso;
        // March comes before the first item begins, so its cell stays empty whichever boxes are
        // ticked.
        EXPECT_EQ(primeiro[QStringLiteral("d01")]->text, QString()) << caso;
        EXPECT_EQ(primeiro.contains(QStringLiteral("Picture9")), k.barra) << caso;
        EXPECT_FALSE(primeiro.contains(QStringLiteral("Picture7"))) << caso;
        // The cell d13 and memo508 come and go together with the 13th month.
        for (const char* n : { "d13", "memo508" })
            EXPECT_EQ(primeiro.contains(QString::fromLatin1(n)), k.mes13) << caso << " " << n;
    }
}

// The header and cover pictures from what is stored: a coordinator without
// a signature leaves the cover's signature empty even with its box ticked;
// the header's client slot shows the client's logo, or the coordinator's
// signature with MOSTRAR_LOGO_ASSINATURA, and nothing while the client's
// logo is switched off; "Não Totalizar Páginas" drops the total.
TEST_F(ModeloPCMSO, LogosAndSignaturesFromTheirStoredPictures)
{
    // One small picture serves as client logo, clinic logo and signature: the checks ask whether a
    // picture prints, not which one.
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
    QByteArray bytes;
    QBuffer buf(&bytes);
    png.save(&buf, "PNG");
    cliente(QStringLiteral("LOGO_CLIENTE"), bytes);
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET LOGOTIPO_EMPRESA = :L WHERE ID_PARAMETRO = 1"),
        { { QStringLiteral("L"), bytes } });
    // Ticked for the five cases, so whether the cover's signature prints depends only on the
    // stored picture.
    opcoes.marca(QStringLiteral("cgImgAssinaturaCapaPCMSO"), true);
    opcoes.marca(QStringLiteral("cgNaoTotalizarPaginas"), true);
    // Prints cover and identification and returns the names of the printed objects with the last
    // page-number text, which is that of page 2.
    const auto imprimeCapa = [&] {
        Tabelas t(cli);
        M::Entrada e;
        e.paginas.capa = e.paginas.identificacao = true;
        QSet<QString> nomes;
        QString pagina;
        for (const R::PreparedPage& p : imprime(t, e).pages)
            for (const R::PreparedItem& it : p.items) {
                nomes.insert(it.name);
                if (it.name.startsWith(u"pagina"))
                    pagina = it.text;
            }
        return std::make_pair(nomes, pagina);
    };
    const struct {
        // The first switch governs both header pictures: at 0 the clinic's logo goes too, as the
        // last case shows, while the cover's signature still prints. With the second switch at 1
        // and no signature stored, the client slot stays empty although a client logo exists; it
        // does not fall back to the logo.
        int logoCliente, logoAssinatura;
        bool assinatura; // the coordinator's signature stored
        bool topoCli, topoEmp, assinatura1;
    } casos[] = { { 0, 0, false, false, false, false }, { 1, 0, false, true, true, false },
        { 1, 1, false, false, true, false }, { 1, 1, true, true, true, true }, { 0, 1, true, false, false, true } };
    for (const auto& k : casos) {
        // The settings are written before imprimeCapa runs, since printing reads them from the
        // database.
        Sql::exec(db(),
            QStringLiteral("UPDATE PARAMETROS SET MOSTRAR_LOGOTIPO_CLIENTE_PCMSO = :M WHERE ID_PARAMETRO = 1"),
            { { QStringLiteral("M"), k.logoCliente } });
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRAR_LOGO_ASSINATURA = :M"),
            { { QStringLiteral("M"), k.logoAssinatura } });
        // The cases share the same coordinator, so each one writes the signature or clears it. The
        // null carries the byte array type, so the parameter is still bound as binary data.
        Sql::exec(db(), QStringLiteral("UPDATE MEDICO SET IMG_ASSINATURA = :I WHERE ID_MEDICO = 701"),
            { { QStringLiteral("I"), k.assinatura ? QVariant(bytes) : QVariant(QMetaType::fromType<QByteArray>()) } });
        const auto [nomes, pagina] = imprimeCapa();
        const std::string caso = QStringLiteral("logo %1 assinatura %2 %3")
                                     .arg(k.logoCliente)
                                     .arg(k.logoAssinatura)
                                     .arg(k.assinatura)
                                     .toStdString();
        EXPECT_EQ(nomes.contains(QStringLiteral("pTopoCli002")), k.topoCli) << caso;
        EXPECT_EQ(nomes.contains(QStringLiteral("pTopoEmp002")), k.topoEmp) << caso;
        EXPECT_EQ(nomes.contains(QStringLiteral("pAssinatura1")), k.assinatura1) << caso;
        // The cover's two logos do not follow the header switches: they print in the five cases.
        EXPECT_TRUE(nomes.contains(QStringLiteral("pLogotipo"))) << caso;
        EXPECT_TRUE(nomes.contains(QStringLiteral("pLogotipoCliente"))) << caso;
        // With the total dropped, the text ends after the page number.
        EXPECT_EQ(pagina.trimmed().toStdString(), "Página 2") << caso;
    }
}

// The option boxes that hide objects of the cover, identification and
// planning pages.
TEST_F(ModeloPCMSO, OptionBoxesHideTheirObjects)
{
    const struct {
        // some lists what the ticked box must remove, fica what must still print on the same
        // pages. The last case ticks nothing and expects the objects back, which shows that the
        // absences before it come from the boxes and not from the data.
        const char* opcao;
        QStringList some, fica;
    } casos[] = {
        { "cgOcultarCodeSocial", { "CodeSocial", "CodeSocialCaption" }, { "Memo275" } },
        { "cgOcultarQualificacao", { "mTitQualificacao", "mQualificacao" }, { "mPCMSOResp" } },
        { "cgOcultarResponsavelLegal", { "PCMSO_ResponsavelLegal", "Memo534", "Shape172" },
            { "PCMSO_ResponsavelImplementacao" } },
        { "cgOcultar_Danos", { "mTitDanosSetor", "mDanosSetor", "mCorRiscosDanos" }, { "mNomeExame" } },
        { "cgOcultarEmpregados", { "mQtdEmp", "mQtdEmpSetor" }, { "mDescSetor" } },
        { "cgOcultarPaginas", { "pagina0002" }, { "mNomeCliente002" } },
        { "", {}, { "CodeSocial", "mTitQualificacao", "Memo534", "mTitDanosSetor", "mQtdEmp", "pagina0002" } },
    };
    for (const auto& k : casos) {
        // New options for each case, so that boxes do not add up. They replace the fixture's own,
        // including the X box ticked in SetUp, and live until the end of the round, after the
        // print.
        Assistente::Opcoes o;
        if (*k.opcao)
            o.marca(QString::fromLatin1(k.opcao), true);
        pedido.opcoes = &o;
        Tabelas t(cli);
        M::Entrada e;
        e.paginas.identificacao = e.paginas.formatacao = true;
        // Repeated names keep their last item. That is enough here, where only presence and the
        // width of one column are checked.
        QHash<QString, const R::PreparedItem*> itens;
        const R::PreparedReport r = imprime(t, e);
        for (const R::PreparedPage& p : r.pages)
            for (const R::PreparedItem& it : p.items)
                itens.insert(it.name, &it);
        for (const QString& n : k.some)
            EXPECT_FALSE(itens.contains(n)) << k.opcao << " " << n.toStdString();
        for (const QString& n : k.fica)
            EXPECT_TRUE(itens.contains(n)) << k.opcao << " " << n.toStdString();
        // The agent column takes the code's place.
        const bool semCodigo = QByteArray(k.opcao) == "cgOcultarCodeSocial";
        // Stops before the lookup below, which would otherwise insert a null pointer and read
        // through it.
        ASSERT_TRUE(itens.contains(QStringLiteral("Memo275"))) << k.opcao;
        // Without the code column the agent column grows from 235.77 to 315.77, taking over 80
        // units of width.
        EXPECT_NEAR(itens[QStringLiteral("Memo275")]->rect.width(), semCodigo ? 315.77 : 235.77, 0.01) << k.opcao;
    }
}

TEST(ModeloPCMSOCores, RiskCellsAndHeadings)
{
    // The letter alone decides the colour except for "A", where the name counts:
    // "MECÂNICO/ACIDENTE" is navy but plain "ACIDENTE" stays white. The empty names show that the
    // other letters need none.
    const struct {
        const char *letra, *nome;
        QRgb cor;
    } celulas[] = { { "Q", "", 0xFF0000 }, { "F", "", 0x008000 }, { "B", "", 0x800000 }, { "E", "", 0xFFFF00 },
        { "X", "", 0x000080 }, { "A", "MECÂNICO/ACIDENTE", 0x000080 }, { "A", "ACIDENTE", 0xFFFFFF } };
    // rgb() carries the alpha in its top byte, so opaque red is 0xFFFF0000; the mask leaves
    // 0xFF0000 to compare with the table.
    for (const auto& k : celulas)
        EXPECT_EQ(M::corRisco(QString::fromLatin1(k.letra), QString::fromUtf8(k.nome)).rgb() & 0xFFFFFF, k.cor)
            << k.letra << " " << k.nome;
    // Headings go by name, not by letter. "ACIDENTE" is navy here although its cell is white
    // above. Yellow takes black text, and an unknown name falls back to black on white.
    const struct {
        const char* nome;
        QRgb fonte, fundo;
    } grupos[] = { { "QUÍMICO", 0xFFFFFF, 0xFF0000 }, { "FÍSICO", 0xFFFFFF, 0x008000 },
        { "BIOLÓGICO", 0xFFFFFF, 0x800000 }, { "ERGONÔMICO", 0x000000, 0xFFFF00 }, { "ACIDENTE", 0xFFFFFF, 0x000080 },
        { "MECÂNICO/ACIDENTE", 0xFFFFFF, 0x000080 }, { "OUTRO", 0x000000, 0xFFFFFF } };
    for (const auto& k : grupos) {
        // The pair holds the font colour first and the background second; swapping them would
        // still compile. The names have accents, hence fromUtf8.
        const auto [fonte, fundo] = M::coresGrupoRisco(QString::fromUtf8(k.nome));
        EXPECT_EQ(fonte.rgb() & 0xFFFFFF, k.fonte) << k.nome;
        EXPECT_EQ(fundo.rgb() & 0xFFFFFF, k.fundo) << k.nome;
    }
}

} // namespace
