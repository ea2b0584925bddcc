#pragma once
// Shared set-up of the own-registry tests: a TDMBase over a copy of the
// delivered database, the scripted dialogs, and small helpers to drive the
// registry screens and the modal screens they open.
#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zktest {

class EmpresaTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        dm = std::make_unique<TDMBase>(TDMBase::Opcoes{tempDir() + QStringLiteral("/u"), tempDir(), {}});
        ConfigBD cfg;
        cfg.banco = dbPath();
        ASSERT_TRUE(dm->conectado(cfg));
        dm->IdEmpresaSel = 1;
    }
    void TearDown() override
    {
        dm.reset();
        DbTest::TearDown();
    }
    template <class W>
    static W* w(QWidget& tela, const char* nome)
    {
        W* x = tela.findChild<W*>(QString::fromLatin1(nome));
        EXPECT_NE(x, nullptr) << nome;
        return x;
    }
    // As the operator would: on the button's tab (when the lock allows it).
    static void clica(QWidget& tela, const char* botao)
    {
        QPushButton* b = w<QPushButton>(tela, botao);
        auto* tabs = tela.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"));
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(b))
                tabs->setCurrentIndex(i);
        b->click();
    }
    static void digita(QWidget& tela, const QString& texto)
    {
        auto* e = w<QLineEdit>(tela, "mePesquisa");
        e->clear();
        QTest::keyClicks(e, texto);
    }
    // Runs `f` on the first visible top-level widget of type T once it is shown
    // (a modal screen opened by the code under test), from its own event loop.
    template <class T>
    static void quandoAbrir(std::function<void(T&)> f)
    {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, f] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<T*>(top); t && t->isVisible()) {
                    timer->stop();
                    timer->deleteLater();
                    f(*t);
                    return;
                }
        });
        timer->start();
    }
    int conta(const QString& sql) { return zk::data::Sql::value(db(), sql).toInt(); }
    int insere(const QString& tabela, const QString& descricao, int empresa = 1)
    {
        const QString gerador = tabela == QStringLiteral("SETORES") ? QStringLiteral("CODIGO_SETORES_EMPRESA")
                                                                      : QStringLiteral("CODIGO_FUNCAO_EMPRESA");
        const int id = int(zk::data::Sql::nextId(db(), gerador));
        zk::data::Sql::exec(db(), QStringLiteral("INSERT INTO %1 (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (:E, :C, :D)").arg(tabela),
                            {{QStringLiteral("E"), empresa}, {QStringLiteral("C"), id}, {QStringLiteral("D"), descricao}});
        return id;
    }

    DialogosGuard d;
    std::unique_ptr<TDMBase> dm;
};

} // namespace zktest
