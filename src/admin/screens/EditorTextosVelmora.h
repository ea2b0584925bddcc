#pragma once
// The shared word-processor window over QTextEdit in which every long rich
// text of the program is edited (standard texts, contract texts, notes).
// Geral::EditorDeTextos opens it through the hook that registraEditorTextos()
// installs, hands it the stored text and reads back the answer ("SIM" saves)
// and the edited text as RTF. The window itself writes nothing.
//
// carrega() shows "Erro ao abrir arquivo para edição." and returns false for
// a text that cannot be read.

#include <QDialog>
#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class QMenuBar;

class TfrmEditorTextosVelmora : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditorTextosVelmora(QWidget* parent = nullptr);
    ~TfrmEditorTextosVelmora() override;

    QString documento_edicao; // the document key being edited

    void setTitulo(const QString& titulo);
    // False for the texts the calling screen saves: they close without a question.
    void setPerguntaAoFechar(bool pergunta) { m_pergunta = pergunta; }
    bool carrega(const QByteArray& conteudo);
    QByteArray conteudo() const;
    QString resposta() const { return m_resposta; }
    bool gravou() const { return m_gravou; }
    QTextEdit* editor() const { return m_edit; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaMenus();
    void montaBarras();
    QAction* acao(const QString& texto, const QString& nome, std::function<void()> f,
                  const QKeySequence& atalho = {});
    bool podeFechar();
    void mesclaFormato(const QTextCharFormat& f);
    void atualizaFormato();
    void insereTabela();
    void insereImagem();
    void insereLink();
    void insereCaractere();
    void localiza(bool substituir);
    void abreArquivo();
    void salvaArquivo();
    void visualiza();
    void lista(int estilo);
    void recuo(int passo);
    void linkAutomatico();

    QTextEdit* m_edit;
    QLabel* m_titulo;
    QMenuBar* m_menu;
    QToolBar* m_barraMain;
    QToolBar* m_barraFormatacao;
    QToolBar* m_barraTabela;
    QFontComboBox* m_fonte;
    QComboBox* m_tamanho;
    QComboBox* m_unidades;
    QStatusBar* m_status;
    QPushButton* m_grava;
    QPushButton* m_cancela;
    QAction* m_negrito = nullptr;
    QAction* m_italico = nullptr;
    QAction* m_sublinhado = nullptr;
    bool m_pergunta = true;
    bool m_gravou = false;
    bool m_decidido = false;
    QString m_resposta = QStringLiteral("NÃO");
};

// Installs the window as the editor of Geral::EditorDeTextos (called by the
// program's shell at start-up).
void registraEditorTextos();
