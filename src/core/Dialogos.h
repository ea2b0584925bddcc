#pragma once
// The one dialog service: every message box and question of the program goes
// through here, so screens can be tested. The program installs the
// QMessageBox implementation at start; tests install a scripted double that
// records what was shown and gives the answers. The interface is free of
// widgets so rules units may ask too.
//
// Texts and titles are shown exactly as given ("\n" breaks lines).

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace Dialogos {

enum class Icone { Nenhum, Erro, Aviso, Informacao, Pergunta };
enum class Botao { Ok, Cancelar, Sim, Nao };

class Servico {
public:
    virtual ~Servico() = default;
    virtual void mensagem(const QString& titulo, const QString& texto, Icone icone) = 0;
    virtual Botao pergunta(
        const QString& titulo, const QString& texto, Icone icone, const QList<Botao>& botoes, Botao padrao)
        = 0;
};

// Replaces the service; returns the previous one. The program installs the
// QMessageBox implementation (core/screens/DialogosQt.h) at start; without
// any installed service nothing is shown: texts go to the log and questions
// get their safe answer (Cancelar, else Não, else the default button).
std::unique_ptr<Servico> instala(std::unique_ptr<Servico> servico);
Servico& atual();

// What a box closed without a button answers.
Botao respostaSegura(const QList<Botao>& botoes, Botao padrao);

// The usual forms, with the program's usual titles.
void erro(const QString& texto, const QString& titulo = QStringLiteral("Erro"));
void aviso(const QString& texto, const QString& titulo = QStringLiteral("Atenção"));
void informacao(const QString& texto, const QString& titulo = QStringLiteral("Informação"));
void mensagem(const QString& titulo, const QString& texto, Icone icone = Icone::Nenhum);
// Runs `f`; a zk::Error it throws closes the wait window and is shown as an
// "Erro" box. False when it failed.
bool protege(const std::function<void()>& f);
// Yes/No; true for Yes. `simPadrao` false makes No the default button.
bool confirma(const QString& texto, const QString& titulo = QStringLiteral("Confirmação"), bool simPadrao = true,
    Icone icone = Icone::Pergunta);
Botao pergunta(const QString& titulo, const QString& texto, Icone icone, const QList<Botao>& botoes, Botao padrao);

} // namespace Dialogos
