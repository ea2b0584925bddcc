/*
 * Shows help topics in one modal window that is built on first use and then reused. A fixed table
 * gives each topic its key, its title and, for picture topics, the object name of the label
 * holding the picture; the texts of the other topics come from a chain of key tests. DicasSistema
 * fetches the window, has it prepared for the key and only then runs it. Because one window serves
 * topic after topic, each preparation first hides what the last one left. A text topic has to
 * stand under the same key in both the table and the chain.
 */
#include "core/screens/Dicas.h"

#include "core/DMBase.h"
#include "core/screens/Estilo.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// One row of the topic table. `imagem` decides the kind of topic: when it holds a name the window
// shows the label of that name, when it is empty the window shows the lines Geral2::TextoDica
// returns for `chave`.
struct Topico {
    // Compared exactly, accents and case included: "MATRIZ_RISCO_EXPOSIÇÃO" is found,
    // "MATRIZ_RISCO_EXPOSICAO" is not.
    QString chave;
    QString titulo;
    QString imagem; // object name of the picture, empty for text topics
};

// Built on the first call and const from then on, so the row addresses topico() hands out stay
// valid. A new picture row also needs a label with the same object name, because the window's
// constructor looks the label up by that name and writes the picture to it; the label belongs in
// the list preparaTopico hides as well.
const QList<Topico>& topicos()
{
    static const QList<Topico> t = {
        {QStringLiteral("MATRIZ_RISCO_CLASSIFICACAO_RISCO"), QStringLiteral("Matriz de Riscos - Classificação do Risco"),
         QStringLiteral("imgClassificacaoRisco")},
        {QStringLiteral("MATRIZ_RISCO_GRAVIDADE"), QStringLiteral("Matriz de Riscos - Gravidade"), QStringLiteral("imgGravidade")},
        {QStringLiteral("MATRIZ_RISCO_EXPOSIÇÃO"), QStringLiteral("Matriz de Riscos - Exposição"), QStringLiteral("imgExposicao")},
        {QStringLiteral("MATRIZ_RISCO_SEVERIDADE"), QStringLiteral("Matriz de Riscos - Severidade"), QStringLiteral("imgSeveridade")},
        {QStringLiteral("MATRIZ_RISCO_PROBABILIDADE"), QStringLiteral("Matriz de Riscos - Probabilidade"),
         QStringLiteral("imgProbabilidade")},
        {QStringLiteral("S-2240_NR_PROCESSO_JUDICIAL"), QStringLiteral("Evento S-2240 - Número do Processo Judicial"), {}},
        {QStringLiteral("S-2240_LANCAMENTO_DE_RISCOS"), QStringLiteral("Evento S-2240 - Lançamento de riscos"), {}},
        {QStringLiteral("EMPREGADO"), QStringLiteral("Evento S-2240 e S-2220 Cadastro de Empregados"), {}},
        {QStringLiteral("SETORES"), QStringLiteral("Evento S-2240 Cadastro de Setores"), {}},
        {QStringLiteral("FUNCOES"), QStringLiteral("Evento S-2240 Cadastro de Funções"), {}},
    };
    return t;
}

// Goes through the table in order, so the first row would win if a key stood there twice. The
// pointer leads into the static table and is not the caller's to delete; null means the key is no
// topic.
const Topico* topico(const QString& chave)
{
    for (const Topico& t : topicos())
        if (t.chave == chave)
            return &t;
    return nullptr;
}

// The matrix tables are drawn by the risk subsystem's own definitions once it
// exists; until then the picture names its table.
QPixmap quadro(const QString& titulo)
{
    QPixmap pm(640, 360);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges one pixel past the rectangle's size. With
    // 640 by 360 reduced to 639 by 359 the edges fall on column 639 and row 359, the last ones of
    // the picture; at full size they would fall outside it.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    p.drawText(pm.rect(), Qt::AlignCenter | Qt::TextWordWrap, titulo);
    return pm;
}

// Holds the one kept window and is returned by reference so that JanelaDicas can fill it. The
// QPointer turns null by itself if the window is destroyed, which makes the next request build a
// new one instead of using a dead pointer.
QPointer<TfrmPGR_eSocial_Dicas>& janela()
{
    static QPointer<TfrmPGR_eSocial_Dicas> j;
    return j;
}

} // namespace

// Builds the widgets once, as children that are destroyed with the window. The pictures and the
// text box start hidden, so before preparaTopico runs there is only a blank title and the close
// button to see.
TfrmPGR_eSocial_Dicas::TfrmPGR_eSocial_Dicas(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPGR_eSocial_Dicas"));
    auto* lay = new QVBoxLayout(this);
    labelTitulo = new QLabel(this);
    labelTitulo->setObjectName(QStringLiteral("labelTitulo"));
    lay->addWidget(labelTitulo);
    // The name passed in has to equal the `imagem` of a table row, as the label is found by it
    // later. Hidden widgets take no room in the layout, so the one area that is shown gets the
    // free height. Scaled contents stretch the picture to the label, whatever its proportions.
    auto cria = [&](const char* nome) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setScaledContents(true);
        l->hide();
        lay->addWidget(l, 1);
        return l;
    };
    imgClassificacaoRisco = cria("imgClassificacaoRisco");
    imgGravidade = cria("imgGravidade");
    imgExposicao = cria("imgExposicao");
    imgSeveridade = cria("imgSeveridade");
    imgProbabilidade = cria("imgProbabilidade");
    // Must come after the labels are created and named, since findChild would return null before
    // that. Rows without a picture name are the text topics and have no label to fill.
    for (const Topico& t : topicos())
        if (!t.imagem.isEmpty())
            findChild<QLabel*>(t.imagem)->setPixmap(quadro(t.titulo));
    mMensagem = new QTextEdit(this);
    mMensagem->setObjectName(QStringLiteral("mMensagem"));
    mMensagem->setReadOnly(true);
    mMensagem->setFont(QFont(QStringLiteral("Arial"), 11));
    mMensagem->hide();
    lay->addWidget(mMensagem, 1);
    auto* fecha = new QPushButton(QStringLiteral("X"), this);
    fecha->setObjectName(QStringLiteral("LMDButton1"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    lay->addWidget(fecha, 0, Qt::AlignRight);
    // Rejecting ends the exec() in DicasSistema and hides the window without destroying it, so it
    // is ready for the next topic. Nobody there reads the result, so closing with Esc comes to the
    // same.
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 600);
    Geral::CriaFundo(this);
}

// Works in three cases. For "MATRIZ_RISCO_GRAVIDADE" it shows imgGravidade and leaves the text box
// hidden; for "SETORES" it shows the text box with its text and no picture; for an unknown key all
// of them stay hidden and the title is blank.
void TfrmPGR_eSocial_Dicas::preparaTopico(const QString& chave)
{
    // Each picture label has to be in this list: one left out would stay visible beside the next
    // topic.
    for (QLabel* l : {imgClassificacaoRisco, imgGravidade, imgExposicao, imgSeveridade, imgProbabilidade})
        l->hide();
    mMensagem->hide();
    const Topico* t = topico(chave);
    if (t && !t->imagem.isEmpty()) {
        findChild<QLabel*>(t->imagem)->show();
    } else if (t) {
        // Stays empty when there is no TDMBase instance; the help is still shown then, with
        // nothing where the date would stand.
        QString data;
        if (TDMBase* dm = TDMBase::instancia())
            data = dm->cliente().inicioeSocial().toString(QStringLiteral("dd/MM/yyyy"));
        // append() adds to what is already there, so without this the text of the previous topic
        // would remain above the new one.
        mMensagem->clear();
        mMensagem->show();
        // Each entry becomes a paragraph of its own, and an empty entry between two others leaves
        // a blank line.
        for (const QString& linha : Geral2::TextoDica(chave, data))
            mMensagem->append(linha);
    }
    // Set in every case, also for an unknown key, so that the title of the previous topic does not
    // stay on the window.
    labelTitulo->setText(t ? t->titulo : QString());
}

// Runs at each opening of the kept window, not once, so the look is applied again every time.
// Whatever is set here must therefore bear being repeated.
void TfrmPGR_eSocial_Dicas::showEvent(QShowEvent* e)
{
    Geral::Retira3D(this);
    mMensagem->setStyleSheet(QStringLiteral("background-color: white;"));
    QDialog::showEvent(e);
}

namespace Geral2 {

// Uses the same table lookup as the window, so the title given here and the one preparaTopico puts
// on the label agree.
QString TituloDica(const QString& chave)
{
    const Topico* t = topico(chave);
    return t ? t->titulo : QString();
}

// Tests the key against each text topic and returns its paragraphs. Only the
// "S-2240_LANCAMENTO_DE_RISCOS" text uses `data`; the others ignore it. The date goes in exactly
// as received, so the caller formats it.
QStringList TextoDica(const QString& chave, const QString& data)
{
    if (chave == QStringLiteral("S-2240_NR_PROCESSO_JUDICIAL"))
        return {
            QString(),
            QStringLiteral("Em caso de agente nocivo incluído por determinação administrativa ou judicial, preencher com o número do") + QStringLiteral("\n") + QStringLiteral("processo."),
            QString(),
            QStringLiteral("VALIDAÇÃO"),
            QString(),
            QStringLiteral("Informação obrigatória e exclusiva se codAgNoc = [05.01.001]. Se dtIniCondicao < [22/01/2024],") + QStringLiteral("\n") + QStringLiteral("o preenchimento é opcional"),
        };
    if (chave == QStringLiteral("S-2240_LANCAMENTO_DE_RISCOS"))
        return {
            // The start date is put in twice: "10/01/2022" gives "com data de inicio da condição
            // de 10/01/2022." and, further down, "no dia 10/01/2022. Chegou 3 meses após".
            QString(),
            QStringLiteral("Quando eu preciso informar o fator de riscos da tabela 24 ?"),
            QString(),
            QStringLiteral("Para o agente físico RUÍDO e para os agentes químicos aos quais se aplicam os limites de tolerância, a") + QStringLiteral("\n") + QStringLiteral("obrigação é a partir do NÍVEL DE AÇÃO para o RUÍDO e para os AGENTES QUÍMICOS como o LIMITE DE TOLERÂNICA."),
            QStringLiteral("Para os demais agentes sejam os físicos ou biológicos, tem que registrar a informação pela presenta no ") + QStringLiteral("\n") + QStringLiteral("ambiente de trabalho, independente do número da mensuraçáo que é feita, sera preciso informar quando na ") + QStringLiteral("\n") + QStringLiteral("presenta no ambiente de trabalho, o que se aplicaria ao CALOR, VIBRAÇÃO, etc.") + QStringLiteral("\n") + QStringLiteral("Lembrando que no caso do CALOR e a SÍLICA, cujo Limite de tolerância vai depender da atividade, no caso da") + QStringLiteral("\n") + QStringLiteral("SÍLICA que tem uma fórmula própria para cálculo, ou seja, pra esses dois agentes deve informar, no caso do CALOR") + QStringLiteral("\n") + QStringLiteral("de acordo com a atividade e no caso da SILICA de acordo com a concentração encontrada ali na sua fórmula") + QStringLiteral("\n") + QStringLiteral("contida na NR15."),
            QString(),
            QString(),
            QStringLiteral("Quando vou precisar enviar o evento S-2240 ?"),
            QString(),
            QStringLiteral("O evento S-2240 continua sendo não periódico, ou seja, não preciso que seja enviado todo mes, mas ele precisa") + QStringLiteral("\n") + QStringLiteral("de uma carga inicial, ou seja, preciso mandar uma imagem, como uma foto da exposição do trabalhador no dia") + QStringLiteral("\n") + QStringLiteral("do início da obrigatoriedade dos eventos de SST, porque a partir dali o PPP conta a vida do trabalhador como") + QStringLiteral("\n") + QStringLiteral("uma linha do tempo. Pra começar essa linha do tempo eu preciso ter um  marco. Qual é o marco ? É essa carga") + QStringLiteral("\n") + QStringLiteral("inicial que a empresa fez. Então as empresas do grupo 1 precisam enviar um S-2240 pra todos os seus trabalhadores") + QStringLiteral("\n") + QStringLiteral("com data de inicio da condição de ") + data + QStringLiteral(".") + QStringLiteral("\n") + QStringLiteral("Feito a carga inicial, e a partir daí, quando é que vou precisar enviar um novo S-2240 ?") + QStringLiteral("\n") + QStringLiteral("Quando houver alteração da condição de alguns dos trabalhadores: suponhamos que o trabalhador esteja exposto") + QStringLiteral("\n") + QStringLiteral("a dois agentes nocivos A e B, no dia ") + data + QStringLiteral(". Chegou 3 meses após") + QStringLiteral("\n") + QStringLiteral("foi suprimido o risco B, ficou somente o A. Então nesse caso tenho que enviar um novo evento S-2240") + QStringLiteral("\n") + QStringLiteral("com uma nova imagem da exposição, informando apenas o risco A.") + QStringLiteral("\n") + QStringLiteral("Outro caso: Vamos supor que 3 meses apos o primeiro envio esse trabalhador não teve nenhuma alteração de exposição") + QStringLiteral("\n") + QStringLiteral("porém mudou o responsável pelos registros ambientais, então serei obrigado a enviar novamente o S-2240 com a informação") + QStringLiteral("\n") + QStringLiteral("desse novo responsavel porque la no item 18 do PPP, descreve os responsaveis pelos registros ambientais de perído X") + QStringLiteral("\n") + QStringLiteral("até o período Y. Assim sendo qualquer alteração que houver nos itens do evento S-2240, deverá ser enviado uma nova ") + QStringLiteral("\n") + QStringLiteral("\"foto da exposição\" do trabalhador."),
            QString(),
            QString(),
            QStringLiteral("Como seria o lançamento do evento S-2240 em ambiente de trabalho de terceiros ?"),
            QString(),
            QStringLiteral("Quando houver relação de cessão de mão de obra, conforme regulamento da Previdência Social"),
            QStringLiteral("Como exemplo temos serviço de vigilancia, serviço de limpeza que tem a obrigatoriedade de informar o") + QStringLiteral("\n") + QStringLiteral("evento S-2240 desses trabalhadores ao eSocial, pois estariam locados em estabelecimentos de terceiros.") + QStringLiteral("\n") + QStringLiteral("Porém isso não ocorre, como exemplo, no caso de um eletricista instalador em que, cada dia ele esta em um local") + QStringLiteral("\n") + QStringLiteral("diferente fazendo a instalação de um determinado equipamento. Nesse caso ele seria locado no proprio ") + QStringLiteral("\n") + QStringLiteral("estabelecimento, por exemplo area administrativa, função de instalador de ar condicionado e seriam lançados") + QStringLiteral("\n") + QStringLiteral("os riscos que este trabalhador estaria exposto."),
        };
    if (chave == QStringLiteral("EMPREGADO"))
        return {
            // A single entry that carries its own line breaks, so the whole help goes into the
            // text box with one append; the texts for "SETORES" and "FUNCOES" are built the same
            // way.
            QStringLiteral("Matrícula e CPF são obrigatórios") + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("Se a matrícula não for preenchida, o Código da Categoria do Trabalhador deverá ser informado, porém somente no caso de TSVE sem códig da matrícula informação de matrícula no evento S-2300. O Código da Categoria do Trabalhador deve ser um código válido e existente na Tabela 01 (Categoria de Trabalhadores)"),
        };
    if (chave == QStringLiteral("SETORES"))
        return {
            QStringLiteral("As informações aqui coletadas serão lançadas no evento S-2240 - Condições Ambientais do Trabalho - Agentes Nocivo. ") + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("O campo \"Descrição do Ambiente de Trabalho\" {dscSetor} deve ser preenchido com a descrição do lugar administrativo na estrutura organizacional do declarante ao qual o trabalhador está vinculado.") + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("O campo {localAmb} somente deve ser preenchido com a opção 2 do Estabelecimento preenchido de terceiros nas hipóteses de cessão de mão-de-obra, assim entendidas como aquelas definidas no art. 219 do Regulamento da Previdência Social, aprovado pelo Decreto nº. 3.048, de 1999, não devendo ser utilizado para prestar informações de trabalhadores que exercem atividade externa, a exemplo do vendedor externo.") + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("O Número de Inscrição {nrInsc}, deve ser um identificador válido, compatível com o conteúdo do campo infoAmb/tpInsc e:") + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("a) Se localAmb = [1], deve ser válido e existente na Tabela de Estabelecimentos, Obras ou Unidades de Órgãos Públicos.(S-1005);") + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("   OBS.: O Evento S-1005 ou tabela S-1005 (enviada previamente pelo empregador), são as informações referentes a:") + QStringLiteral("\n") + QStringLiteral("         1.Em uma empresa comum:") + QStringLiteral("\n") + QStringLiteral("           No eSocial desta empresa será  gerado um único S-1005.") + QStringLiteral("\n") + QStringLiteral("         2.Em uma empresa que possui Filiais:") + QStringLiteral("\n") + QStringLiteral("           Caso a empresa tenha matriz e filiais (cadastradas no sistema), ser gerado:") + QStringLiteral("\n") + QStringLiteral("           1 S-1005 da matriz +") + QStringLiteral("\n") + QStringLiteral("           1 S-1005 de cada filial.") + QStringLiteral("\n") + QStringLiteral("         3.Caso a empresa tenha obra própria") + QStringLiteral("\n") + QStringLiteral("           Caso a empresa tenha tomadores (obra própria) que utilizam lotação tributária do tipo 01 ou 21, será gerado:") + QStringLiteral("\n") + QStringLiteral("           1 S-1005 para a empresa") + QStringLiteral("\n") + QStringLiteral("           1 S-1005 para cada obra própria vinculada a empresa") + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("b) Se localAmb = [2], deve ser diferente dos estabelecimentos informados na Tabela S-1005 e, se infoAmb/tpInsc = [1] e o empregador for pessoa jurídica, a raiz do CNPJ informado deve ser diferente da constante em S-1000. ") + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("OBS.: O campo {localAmb} somente deve ser preenchido com a opção \"2 - Estabelecimento de terceiros\", nas hipóteses de cessão de mão-de-obra, assim entendidas como aquelas definidas no art. 219 doRegulamento da Previdência Social, aprovado pelo Decreto nº. 3.048, de 1999, não devendo serutilizado para prestar informações de trabalhadores que exercem atividade externa, a exemplo dovendedor externo."),
        };
    if (chave == QStringLiteral("FUNCOES"))
        return {
            QStringLiteral("As informações aqui coletadas serão lançadas no evento S-2240 - Condições Ambientais do Trabalho - Agentes Nocivo. ") + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("O Campo Descrição das Atividades Desempenhadas {dscAtivDes},  deverá conter a descrição das atividades, físicas ou mentais, realizadas pelo trabalhador, por força do poder de comando a que se submete. ") + QStringLiteral("\n") + QStringLiteral("As atividades deverão ser escritas com exatidão, e de forma sucinta, com a utilização de verbos no infinitivo impessoal. Ex.: Distribuir panfletos, operar máquina de envase, etc ") + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("Por se tratar de ações ligadas a função, os agentes nocivos deverão ser lançados na formatação do PCMSO, já que o PPRA é configurado por setor."),
        };

    // Reached for picture topics and unknown keys. preparaTopico asks for neither, but a text
    // topic added only to the table would end here and open with a title over an empty text box.
    return {};
}

// The window has no parent and its callers do not own it. As it is created here on demand, the
// first call needs a running QApplication.
TfrmPGR_eSocial_Dicas& JanelaDicas()
{
    if (!janela())
        janela() = new TfrmPGR_eSocial_Dicas(nullptr);
    return *janela();
}

// Blocks until the window is closed. Preparing comes first, because exec() shows the window at
// once and returns only when the user is done. An unknown key is not refused: the window still
// opens, without title or content.
void DicasSistema(const QString& chave)
{
    TfrmPGR_eSocial_Dicas& j = JanelaDicas();
    j.preparaTopico(chave);
    j.exec();
}

} // namespace Geral2
