#pragma once
// The program's handler of unexpected errors: every exception that no
// screen or routine handled reaches Geral::ManipulaExcecoes (the shell's
// QApplication::notify calls it), which appends one block to the per-user
// error log ErrosVelmora.txt and shows the error window. A silent abort
// (zk::AbortoSilencioso) is neither logged nor shown. The handler never
// throws: a log that cannot be written is left as it was and the window is
// still shown.

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QObject;
class QTextEdit;

namespace Geral {

struct MemoriaStatus {
    double livre = 0;
    double totalPaginacao = 0;
    double livrePaginacao = 0;
    double totalVirtual = 0;
    double livreVirtual = 0;
};
MemoriaStatus LeMemoriaStatus();

struct DadosErro {
    QString empresa;
    QString computador;
    QString usuario;
    QString usuarioWindows;
    QDateTime data;
    QString versao;
    QString versaoWindows;
    QString formulario;
    QString unit;
    QString controleAtivo;
    QString classe;
    QString mensagem;
    MemoriaStatus memoria;
};

// The explanation of an error class name; "Classe desconhecida." for others.
QString DescricaoClasseErro(const QString& classe);
// The class name our error kinds are logged under.
QString ClasseDoErro(std::exception_ptr erro);
QString MensagemDoErro(std::exception_ptr erro);

// The lines of one log block, the empty closing line included.
QStringList BlocoErro(const DadosErro& dados);
// Appends the block (WIN1252, CR LF) to `arquivo`; false when it cannot.
bool GravaBlocoErro(const QString& arquivo, const QStringList& linhas);
// The per-user log file.
QString ArquivoErros();

// The handler: `origem` is the object whose event failed (may be null).
void ManipulaExcecoes(QObject* origem, std::exception_ptr erro);

// The error window; the presenter can be replaced (tests).
using ApresentadorErro = std::function<void(const QString& titulo, const QString& mensagem, const QString& detalhes)>;
ApresentadorErro instalaApresentadorErro(ApresentadorErro apresentador);
bool Erro_Velmora(const QString& titulo, const QString& mensagem, const QString& detalhes);

} // namespace Geral

class TfrmErros_Velmora : public QDialog {
    Q_OBJECT
public:
    TfrmErros_Velmora(QWidget* owner, const QString& detalhes);
    QString Parametro2;
    QTextEdit* mMensagemPrincipal;
    QTextEdit* mAlerta;

protected:
    void showEvent(QShowEvent* e) override;
};
